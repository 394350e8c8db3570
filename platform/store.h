#pragma once
// The per-user settings store: application -> section -> key -> text. One
// human-readable file per application under the user's configuration folder
// ($XDG_CONFIG_HOME/<application>/<application>.conf). Sections and keys keep
// the order in which they were first created, compare without regard to case,
// and every save replaces the file whole (mode 0600: it holds password hashes).
//
// The file is read once, at the first use, and kept in memory; each save
// writes it once. A batch gathers the saves of one step (the first-run
// defaults, the repair, an options window's OK) into a single write.
//
// A file that cannot be read or holds damaged lines does not stop anything:
// - damaged lines (a key repeated in its section, in any case, counts too:
//   the last one is read): the readable pairs are used, and before the first save
//   over the file its damaged original is kept beside it ("<name>.poskozeny",
//   then ".poskozeny.2", ... never replacing an earlier copy); the file is
//   written only once that copy exists;
// - a file that exists but cannot be read (no permission, an I/O error, not a
//   regular file): it is never written. The program runs on what it sets in
//   memory, and every save reports failure.

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

using SettingsPairs = QList<QPair<QString, QString>>;

class SettingsStore {
public:
    // `folder` is the configuration folder (tests point it elsewhere); empty
    // means the user's XDG configuration folder.
    explicit SettingsStore(const QString &folder = QString());

    QString GetSetting(const QString &app, const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;
    // False when the value could not be written; the value in memory then
    // stays as it was, except in a store that could not be read (which keeps
    // what the program sets, but never writes).
    bool SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value);
    bool DeleteSetting(const QString &app, const QString &section, const QString &key);
    SettingsPairs GetAllSettings(const QString &app, const QString &section) const;
    // Saves several values of one section in one write: all of them, or, when
    // the write fails, none (the memory goes back to what the disk holds). A
    // store that could not be read keeps them in memory and reports false.
    // Nothing is written when no value changes.
    bool SaveSettings(const QString &app, const QString &section, const SettingsPairs &pairs);

    QString fileFor(const QString &app) const;
    QString lastError() const { return m_lastError; }

    // True when the application's file exists but could not be read: nothing
    // will be written to it during this run.
    bool unreadable(const QString &app) const;
    // Whether saves of the application reach the disk.
    bool writable(const QString &app) const { return !unreadable(app); }
    // How many times a store file was written; for tests.
    int writeCount() const { return m_writes; }

    // Saves made while a batch exists change the memory at once and reach the
    // disk in one write when the outermost batch ends.
    class Batch {
    public:
        explicit Batch(SettingsStore &store);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
        // Ends the batch now; false when the write failed.
        bool finish();

    private:
        SettingsStore *m_store;
    };

    // The file format, exposed for tests and the fuzz target.
    struct Section {
        QString name;
        SettingsPairs pairs;
    };
    struct Content {
        QList<Section> sections;
        bool damaged = false;
    };
    static Content parse(const QByteArray &bytes);
    static QByteArray serialize(const Content &content);

private:
    struct State {
        QString app;
        Content content;
        // Per section: case-folded key -> index in its pairs.
        QList<QHash<QString, qsizetype>> index;
        bool unreadable = false;
        bool dirty = false;
        QByteArray damagedOriginal; // kept aside before the first write
    };
    State &state(const QString &app) const;
    bool write(const QString &app, State &s);
    bool endBatch();

    QString m_folder;
    mutable QHash<QString, State> m_apps;
    mutable QString m_lastError;
    int m_batch = 0;
    int m_writes = 0;
};
