/*
 * A folder-browsing dialog: a drive combo, a folder tree over a QFileSystemModel that lists
 * folders only, a file list filtered by a wildcard pattern and a label with the current path.
 * Form_Load must run before exec: it takes the pattern, chooses the starting folder, selects the
 * drive whose root contains it and opens it. Every change of folder goes through nastavitSlozku,
 * which records the folder, re-roots the tree when the drive differs, brings the folder into view
 * and refills the file list. The tree loads in the background, so ukazatVeStromu runs again each
 * time a folder on the way finishes loading, and each drive left behind remembers its last folder
 * for the next visit.
 */
#include "frmslozka.h"

#include "app/context.h"
#include "platform/fso.h"
#include "platform/obrazky.h"
#include "platform/okna.h"
#include "platform/platform.h"
#include "platform/polohy.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

namespace {

constexpr int kSirka = 7950;
constexpr int kVyska = 5160;

// Takes the font by value and returns it bold, so the caller's widget font is not changed until it
// is set.
QFont tucne(QFont f)
{
    f.setBold(true);
    return f;
}

// A root of "/" contains every absolute path; any other root contains itself and the paths below
// it, so "/mnt/a" contains "/mnt/a/x" but not "/mnt/ab".
bool naJednotce(const QString &cesta, const QString &koren)
{
    if (koren == QLatin1String("/"))
        return cesta.startsWith(QLatin1Char('/'));
    return cesta == koren || cesta.startsWith(koren + QLatin1Char('/'));
}

} // namespace

using polohy::umistit;

frmSlozka::frmSlozka(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSlozka"));
    setWindowTitle(QStringLiteral("Složka"));
    pripravitDialog(this, kSirka, kVyska);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setFrameShadow(QFrame::Sunken);
    umistit(Picture1, 240, 120, 7455, 735);
    auto *obrazek = new Obrazek(kreslitMalyObrazek, Picture1);
    umistit(obrazek, 60, 60, 600, 600);
    Label1 = new QLabel(QStringLiteral("Toto okno Vám poslouží pouze jako průzkumník Windows. Máte možnost si zvolit "
                                       "formát souborů, které se mají zobrazit. (všechny soubory *.*)"),
                        Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    umistit(Label1, 780, 30, 6600, 675);

    Label2 = new QLabel(QStringLiteral("Průzkumník:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    umistit(Label2, 240, 960, 3015, 240);

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    umistit(Drive1, 240, 1200, 3015, 315);

    m_model = new QFileSystemModel(this);
    // Only folders are shown in the tree; files go to the separate list, filtered by the pattern.
    m_model->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    m_model->setReadOnly(true);
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    umistit(Dir1, 240, 1560, 3015, 2565);
    Dir1->setModel(m_model);
    Dir1->setHeaderHidden(true);
    // All columns but the name are hidden, so the tree shows folder names only.
    for (int c = 1; c < m_model->columnCount(); ++c)
        Dir1->hideColumn(c);
    Dir1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    umistit(File1, 3360, 1200, 4335, 3015);

    lblCesta = new QLabel(this);
    lblCesta->setObjectName(QStringLiteral("lblCesta"));
    lblCesta->setTextFormat(Qt::PlainText);
    lblCesta->setFont(tucne(lblCesta->font()));
    umistit(lblCesta, 240, 4320, 7455, 255);

    txtPrikaz = new QLineEdit(QStringLiteral("*.*"), this);
    txtPrikaz->setObjectName(QStringLiteral("txtPrikaz"));
    txtPrikaz->setFont(tucne(txtPrikaz->font()));
    umistit(txtPrikaz, 240, 4680, 5895, 285);
    txtPrikaz->installEventFilter(this);

    cmdZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    cmdZavrit->setObjectName(QStringLiteral("cmdZavrit"));
    cmdZavrit->setAutoDefault(false);
    umistit(cmdZavrit, 6480, 4680, 1215, 375);

    // activated is emitted only for the user's own choice, not for the setCurrentIndex calls made
    // when the combo is filled or restored.
    connect(Drive1, &QComboBox::activated, this, [this](int index) { Drive1_Change(index); });
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &index) {
        if (index.isValid())
            Dir1_Change(m_model->filePath(index));
    });
    // The loaded folder must be the current folder or one of its ancestors for the view to be
    // updated.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this](const QString &slozka) {
        // Only the folders on the way to the current one: a folder the user
        // opens elsewhere does not pull the view back.
        if (naJednotce(m_slozka, slozka))
            ukazatVeStromu();
    });
    connect(txtPrikaz, &QLineEdit::editingFinished, this, [this] { txtPrikaz_Potvrdit(); });
    connect(cmdZavrit, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSlozka::Form_Load()
{
    // The pattern starts as the line edit's initial "*.*".
    m_vzor = txtPrikaz->text();
    // Falls back to the application path when the program's exercise folder is missing.
    QString start = app().fso->programPath(QStringLiteral("\\cviceni"));
    if (!QFileInfo(start).isDir())
        start = app().fso->AppPath();
    // Cleaned absolute form, so root matching by naJednotce and lookups in the model compare like
    // with like.
    start = QDir::cleanPath(QFileInfo(start).absoluteFilePath());
    naplnitJednotky();
    QString jednotka;
    // The longest matching root wins: with roots "/" and "/mnt/usb" and a start of "/mnt/usb/x",
    // the drive is "/mnt/usb".
    for (const TJednotka &j : std::as_const(m_jednotky))
        if (naJednotce(start, j.koren) && j.koren.size() > jednotka.size())
            jednotka = j.koren;
    // When no listed root contains the start folder, the filesystem root is used.
    m_jednotka = jednotka.isEmpty() ? QStringLiteral("/") : jednotka;
    for (int i = 0; i < m_jednotky.size(); ++i)
        if (m_jednotky.at(i).koren == m_jednotka)
            Drive1->setCurrentIndex(i);
    nastavitSlozku(start);
}

void frmSlozka::naplnitJednotky()
{
    // With no drive provider set, the combo stays empty. Signals are blocked so refilling and
    // re-selecting the combo emits nothing.
    m_jednotky = jednotky ? jednotky() : QList<TJednotka>();
    const QSignalBlocker blok(Drive1);
    Drive1->clear();
    for (const TJednotka &j : std::as_const(m_jednotky))
        Drive1->addItem(j.popis, j.koren);
    for (int i = 0; i < m_jednotky.size(); ++i)
        if (m_jednotky.at(i).koren == m_jednotka)
            Drive1->setCurrentIndex(i);
}

void frmSlozka::Drive1_Change(int index)
{
    // Indices outside the list (including −1 for an empty combo) are ignored.
    if (index < 0 || index >= m_jednotky.size())
        return;
    const QString koren = m_jednotky.at(index).koren;
    if (koren == m_jednotka)
        return;
    // A missing readability check counts as unreadable. The combo is refilled and set back to the
    // current drive, so the choice that failed is undone.
    if (!citelna || !citelna(koren)) {
        // The drives may have changed: read them again and stay where we were.
        naplnitJednotky();
        app().platform->MsgBox(QStringLiteral("Nevložili jste do mechaniky příslušný disk"), MsgIcon::Error,
                               QStringLiteral("Přerušení"));
        return;
    }
    // The folder of the drive being left is remembered; the new drive reopens its remembered
    // folder, or its root if none is remembered or that folder no longer exists.
    m_slozkyJednotek.insert(m_jednotka, m_slozka);
    m_jednotka = koren;
    QString slozka = m_slozkyJednotek.value(koren, koren);
    if (!QFileInfo(slozka).isDir())
        slozka = koren;
    nastavitSlozku(slozka);
}

void frmSlozka::Dir1_Change(const QString &slozka)
{
    // Ignoring the current folder stops a repeated selection from refreshing the file list again.
    if (slozka.isEmpty() || slozka == m_slozka)
        return;
    nastavitSlozku(slozka);
}

void frmSlozka::nastavitSlozku(const QString &slozka)
{
    m_slozka = slozka;
    lblCesta->setText(QDir::toNativeSeparators(slozka));
    // The model is re-rooted only when the drive changes; the first call always re-roots it,
    // because the model's root path starts out different from any drive.
    if (m_model->rootPath() != m_jednotka) {
        m_model->setRootPath(m_jednotka);
        Dir1->setRootIndex(m_model->index(m_jednotka));
    }
    ukazatVeStromu();
    obnovitSoubory();
}

void frmSlozka::ukazatVeStromu()
{
    // The folders load in the background: this runs again as each arrives,
    // until the current folder is open and in view.
    const QModelIndex index = m_model->index(m_slozka);
    if (!index.isValid())
        return;
    // Each ancestor is expanded so the current folder becomes visible even several levels deep.
    for (QModelIndex i = index.parent(); i.isValid(); i = i.parent())
        Dir1->expand(i);
    // Signals are blocked so setting the current item does not come back through Dir1_Change.
    if (Dir1->currentIndex() != index) {
        const QSignalBlocker blok(Dir1->selectionModel());
        Dir1->setCurrentIndex(index);
    }
    Dir1->scrollTo(index);
}

// The list is rebuilt from scratch for the current folder and pattern.
void frmSlozka::obnovitSoubory()
{
    File1->clear();
    File1->addItems(souboryDleVzoru(m_slozka, m_vzor));
}

// A new pattern refilters the current folder without changing the folder.
void frmSlozka::txtPrikaz_Potvrdit()
{
    m_vzor = txtPrikaz->text();
    obnovitSoubory();
}

// Selecting on the next pass of the event loop lets the focus change, and any click that caused
// it, finish first, so their cursor placement does not cancel the selection.
bool frmSlozka::eventFilter(QObject *watched, QEvent *event)
{
    // Entering the pattern box selects its text, to be typed over.
    if (watched == txtPrikaz && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtPrikaz, [this] { txtPrikaz->selectAll(); });
    return QDialog::eventFilter(watched, event);
}

// Form_Load runs before centring and exec, so the dialog opens already showing the starting
// folder.
void frmSlozka::ukazat(QWidget *parent)
{
    frmSlozka dlg(parent);
    dlg.Form_Load();
    vycentrovat(&dlg, *app().platform);
    dlg.exec();
}
