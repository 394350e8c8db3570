#pragma once
// The per-user settings store: application -> section -> key -> text. One
// human-readable file per application under the user's configuration folder
// ($XDG_CONFIG_HOME/<application>/<application>.conf). Sections and keys keep
// the order in which they were first created, compare without regard to case,
// and every save replaces the file whole.
//
// A file that cannot be read or holds damaged lines does not stop anything:
// the readable pairs are used, and before the first save over a damaged file
// a copy of it is kept beside it as "<name>.poskozeny".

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
    bool SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value);
    bool DeleteSetting(const QString &app, const QString &section, const QString &key);
    SettingsPairs GetAllSettings(const QString &app, const QString &section) const;

    QString fileFor(const QString &app) const;
    QString lastError() const { return m_lastError; }

    // The file format, exposed for tests.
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
    Content load(const QString &app) const;
    bool save(const QString &app, const Content &content);

    QString m_folder;
    mutable QString m_lastError;
};
