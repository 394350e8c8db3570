#pragma once
// "Než začnete ...": the introduction for complete beginners, a page of
// advice on the work place, posture and the home position that slides inside
// its viewport by a scroll bar.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

class frmInformace : public QDialog {
    Q_OBJECT
public:
    explicit frmInformace(QWidget *parent = nullptr);

    // Handlers (public so tests can drive them like events).
    void vscVertikalni_Change();
    void cmdDalsi_Click();
    void cmdZavrit_Click();

    // Opens the introduction modally, centred on the screen; true when the
    // learner went on by "Další lekce".
    static bool ukazat(QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFrame *Frame1 = nullptr;
    QWidget *Image1 = nullptr;
    QLabel *lblUvod = nullptr;
    QWidget *picOkno = nullptr;    // the viewport
    QWidget *picStranka = nullptr; // the content page inside it
    QScrollBar *vscVertikalni = nullptr;
    QPushButton *cmdDalsi = nullptr;
    QPushButton *cmdZavrit = nullptr;
    // The paragraph with the finger exercise, the page's last item.
    QLabel *lblCviceni = nullptr;
};
