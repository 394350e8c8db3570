#pragma once
// The folder browser: shows the drives (mounted file systems), the folders of
// the current drive and the current folder's files that match a pattern the
// user types. It only shows: nothing can be opened from it.

#include "sources/slozka.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QComboBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;

class frmSlozka : public QDialog {
    Q_OBJECT
public:
    explicit frmSlozka(QWidget *parent = nullptr);

    // Starts in the exercise folder with the pattern "*.*".
    void Form_Load();
    static void ukazat(QWidget *parent);

    // The drives and the check whether one can be read; tests replace them.
    std::function<QList<TJednotka>()> jednotky = seznamJednotek;
    std::function<bool(const QString &)> citelna = jednotkaCitelna;

    QString slozka() const { return m_slozka; }
    QString vzor() const { return m_vzor; }

    // Handlers (public so tests can drive them like events).
    void Drive1_Change(int index);
    void Dir1_Change(const QString &slozka);
    void txtPrikaz_Potvrdit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFrame *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *Drive1 = nullptr;
    QTreeView *Dir1 = nullptr;
    QListWidget *File1 = nullptr;
    QLabel *lblCesta = nullptr;
    QLineEdit *txtPrikaz = nullptr;
    QPushButton *cmdZavrit = nullptr;

    void naplnitJednotky();
    void nastavitSlozku(const QString &slozka);
    void obnovitSoubory();
    void ukazatVeStromu();

    QFileSystemModel *m_model = nullptr;
    QList<TJednotka> m_jednotky;
    QString m_jednotka;
    QString m_slozka;
    QString m_vzor;
    // Each drive's folder last shown, as a drive keeps its current folder.
    QHash<QString, QString> m_slozkyJednotek;
};
