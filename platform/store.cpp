#include "store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A text needs quoting when it would not survive as a bare word of the format.
bool needsQuotes(const QString &s, bool isKey)
{
    if (s.isEmpty())
        return isKey;
    if (s.front().isSpace() || s.back().isSpace() || s.front() == QLatin1Char('"'))
        return true;
    if (isKey && (s.front() == QLatin1Char('[') || s.front() == QLatin1Char(';') || s.front() == QLatin1Char('#')))
        return true;
    for (QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
        if (isKey && c == QLatin1Char('='))
            return true;
    }
    return false;
}

QString quoteAlways(const QString &s)
{
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString quote(const QString &s, bool isKey)
{
    return needsQuotes(s, isKey) ? quoteAlways(s) : s;
}

// Reads a quoted text starting at s[pos] == '"'. Gives the position after the
// closing quote, or -1 when the text is not closed or holds a bad escape.
qsizetype unquote(const QString &s, qsizetype pos, QString *out)
{
    out->clear();
    for (qsizetype i = pos + 1; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('"'))
            return i + 1;
        if (c != QLatin1Char('\\')) {
            *out += c;
            continue;
        }
        if (++i >= s.size())
            return -1;
        switch (s[i].unicode()) {
        case '"': *out += QLatin1Char('"'); break;
        case '\\': *out += QLatin1Char('\\'); break;
        case 'n': *out += QLatin1Char('\n'); break;
        case 'r': *out += QLatin1Char('\r'); break;
        case 't': *out += QLatin1Char('\t'); break;
        case 'x': {
            bool ok = false;
            const uint v = s.mid(i + 1, 2).toUInt(&ok, 16);
            if (!ok || i + 2 >= s.size())
                return -1;
            *out += QChar(char16_t(v));
            i += 2;
            break;
        }
        default:
            return -1;
        }
    }
    return -1;
}

qsizetype findPair(const SettingsPairs &pairs, const QString &key)
{
    for (qsizetype i = 0; i < pairs.size(); ++i)
        if (QString::compare(pairs[i].first, key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

qsizetype findSection(const QList<SettingsStore::Section> &sections, const QString &name)
{
    for (qsizetype i = 0; i < sections.size(); ++i)
        if (QString::compare(sections[i].name, name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

SettingsStore::SettingsStore(const QString &folder)
    : m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) : folder)
{
}

QString SettingsStore::fileFor(const QString &app) const
{
    return m_folder + QLatin1Char('/') + app + QLatin1Char('/') + app + QLatin1String(".conf");
}

SettingsStore::Content SettingsStore::parse(const QByteArray &bytes)
{
    Content content;
    const QString text = QString::fromUtf8(bytes);
    if (text.contains(QChar::ReplacementCharacter) || bytes.contains('\0'))
        content.damaged = true;
    Section *current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('['))) {
            QString name;
            if (trimmed.size() > 2 && trimmed[1] == QLatin1Char('"')) {
                const qsizetype end = unquote(trimmed, 1, &name);
                if (end < 0 || end >= trimmed.size() || trimmed.mid(end).trimmed() != QLatin1String("]")) {
                    content.damaged = true;
                    current = nullptr;
                    continue;
                }
            } else if (trimmed.endsWith(QLatin1Char(']')) && trimmed.size() > 2) {
                name = trimmed.mid(1, trimmed.size() - 2);
            } else {
                content.damaged = true;
                current = nullptr;
                continue;
            }
            const qsizetype at = findSection(content.sections, name);
            if (at >= 0) {
                current = &content.sections[at];
            } else {
                content.sections.append({name, {}});
                current = &content.sections.last();
            }
            continue;
        }
        // key = value
        QString key, value;
        qsizetype pos = 0;
        if (line.startsWith(QLatin1Char('"'))) {
            pos = unquote(line, 0, &key);
            if (pos < 0) {
                content.damaged = true;
                continue;
            }
            while (pos < line.size() && line[pos].isSpace())
                ++pos;
            if (pos >= line.size() || line[pos] != QLatin1Char('=')) {
                content.damaged = true;
                continue;
            }
        } else {
            pos = line.indexOf(QLatin1Char('='));
            if (pos <= 0) {
                content.damaged = true;
                continue;
            }
            key = line.left(pos).trimmed();
        }
        QString rest = line.mid(pos + 1);
        // One space after "=" belongs to the format.
        if (rest.startsWith(QLatin1Char(' ')))
            rest.remove(0, 1);
        if (rest.startsWith(QLatin1Char('"'))) {
            const qsizetype end = unquote(rest, 0, &value);
            if (end < 0 || !rest.mid(end).trimmed().isEmpty()) {
                content.damaged = true;
                continue;
            }
        } else {
            value = rest;
        }
        if (key.isEmpty() || !current) {
            content.damaged = true;
            continue;
        }
        const qsizetype at = findPair(current->pairs, key);
        if (at >= 0)
            current->pairs[at].second = value;
        else
            current->pairs.append({key, value});
    }
    return content;
}

QByteArray SettingsStore::serialize(const Content &content)
{
    QString out = QStringLiteral("# Tastro settings. Keys keep the order in which they were first written.\n");
    for (const Section &s : content.sections) {
        out += QLatin1Char('\n');
        const bool plain = !needsQuotes(s.name, true) && !s.name.contains(QLatin1Char(']'));
        out += QLatin1Char('[') + (plain ? s.name : quoteAlways(s.name)) + QLatin1Char(']');
        out += QLatin1Char('\n');
        for (const auto &p : s.pairs) {
            out += quote(p.first, true);
            out += QLatin1String(" = ");
            out += quote(p.second, false);
            out += QLatin1Char('\n');
        }
    }
    return out.toUtf8();
}

SettingsStore::Content SettingsStore::load(const QString &app) const
{
    QFile f(fileFor(app));
    if (!f.exists())
        return {};
    if (!f.open(QIODevice::ReadOnly)) {
        m_lastError = f.errorString();
        return {};
    }
    return parse(f.readAll());
}

bool SettingsStore::save(const QString &app, const Content &content)
{
    const QString path = fileFor(app);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        m_lastError = QStringLiteral("Složku nastavení nelze vytvořit.");
        return false;
    }
    if (content.damaged) {
        // Keep the damaged original once, so nothing that was in it is lost.
        const QString backup = path + QLatin1String(".poskozeny");
        if (!QFile::exists(backup))
            QFile::copy(path, backup);
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        m_lastError = f.errorString();
        return false;
    }
    Content clean = content;
    clean.damaged = false;
    f.write(serialize(clean));
    if (!f.commit()) {
        m_lastError = f.errorString();
        return false;
    }
    return true;
}

QString SettingsStore::GetSetting(const QString &app, const QString &section, const QString &key,
                                  const QString &defaultValue) const
{
    const Content c = load(app);
    const qsizetype s = findSection(c.sections, section);
    if (s < 0)
        return defaultValue;
    const qsizetype k = findPair(c.sections[s].pairs, key);
    return k < 0 ? defaultValue : c.sections[s].pairs[k].second;
}

bool SettingsStore::SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value)
{
    if (key.isEmpty() || section.isEmpty())
        return false;
    Content c = load(app);
    qsizetype s = findSection(c.sections, section);
    if (s < 0) {
        c.sections.append({section, {}});
        s = c.sections.size() - 1;
    }
    auto &pairs = c.sections[s].pairs;
    const qsizetype k = findPair(pairs, key);
    if (k >= 0)
        pairs[k].second = value;
    else
        pairs.append({key, value});
    return save(app, c);
}

bool SettingsStore::DeleteSetting(const QString &app, const QString &section, const QString &key)
{
    Content c = load(app);
    const qsizetype s = findSection(c.sections, section);
    if (s < 0)
        return false;
    const qsizetype k = findPair(c.sections[s].pairs, key);
    if (k < 0)
        return false;
    c.sections[s].pairs.removeAt(k);
    return save(app, c);
}

SettingsPairs SettingsStore::GetAllSettings(const QString &app, const QString &section) const
{
    const Content c = load(app);
    const qsizetype s = findSection(c.sections, section);
    return s < 0 ? SettingsPairs{} : c.sections[s].pairs;
}
