#pragma once
// The status bar `StatusBar1` along the main window's bottom edge, with the two
// indicators of the Num Lock and Caps Lock keys.

#include <QStatusBar>

class QLabel;

class StavovyRadek : public QStatusBar {
    Q_OBJECT
public:
    explicit StavovyRadek(QWidget *parent);

    // Lit when the key's lock is on, greyed when it is off.
    void ukazatZamky(bool num, bool caps);
    bool num() const;
    bool caps() const;

private:
    QLabel *NUM = nullptr;
    QLabel *CAPS = nullptr;
};
