/*
 * Keeps each application's settings in memory, read once from its INI-like file under the settings
 * folder and written back whole after a change. state() loads and parses the file the first time
 * an app is named, then caches the sections with a hash index per section of case-folded keys;
 * GetSetting, SaveSetting, DeleteSetting and GetAllSettings work on that cache. A change is
 * written at once through write(), or, while a Batch is open, marked dirty and written when the
 * outermost batch ends. When a write fails, the change is undone in memory so it matches the disk
 * again; a damaged file is copied aside before it is overwritten, and write refuses a file that
 * could not be read.
 */
#include "store.h"

#include "fso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cerrno>
#include <sys/stat.h>

namespace {

// A text needs quoting when it would not survive as a bare word of the format.
bool needsQuotes(const QString &s, bool isKey)
{
    // An empty key is written quoted. An empty value is written bare, and the nothing after "= "
    // reads back as empty.
    if (s.isEmpty())
        return isKey;
    // A leading quote would be read as the start of a quoted text. A bare key is trimmed when it
    // is read, so spaces at its ends would be lost.
    if (s.front().isSpace() || s.back().isSpace() || s.front() == QLatin1Char('"'))
        return true;
    // At the start of a line these would be read as a section header or as a comment.
    if (isKey && (s.front() == QLatin1Char('[') || s.front() == QLatin1Char(';') || s.front() == QLatin1Char('#')))
        return true;
    for (QChar c : s) {
        // Control characters, the line break among them, would break the line-based format.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
        // The parser splits a bare key at the first '=', so the key would end there.
        if (isKey && c == QLatin1Char('='))
            return true;
    }
    return false;
}

// Example: a"b followed by a line break becomes "a\"b\n"; other control characters become \x and
// two hex digits, so U+0001 becomes \x01.
QString quoteAlways(const QString &s)
{
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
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
    // Starts after the opening quote.
    for (qsizetype i = pos + 1; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('"'))
            return i + 1;
        if (c != QLatin1Char('\\')) {
            *out += c;
            continue;
        }
        // A backslash as the last character has nothing to escape.
        if (++i >= s.size())
            return -1;
        switch (s[i].unicode()) {
        case '"':
            *out += QLatin1Char('"');
            break;
        case '\\':
            *out += QLatin1Char('\\');
            break;
        case 'n':
            *out += QLatin1Char('\n');
            break;
        case 'r':
            *out += QLatin1Char('\r');
            break;
        case 't':
            *out += QLatin1Char('\t');
            break;
        case 'x': {
            bool ok = false;
            const uint v = s.mid(i + 1, 2).toUInt(&ok, 16);
            // Both hex digits must be there and something must still follow them, since a closing
            // quote has yet to come.
            if (!ok || i + 2 >= s.size())
                return -1;
            *out += QChar(char16_t(v));
            // Together with the loop's ++ this steps past both digits.
            i += 2;
            break;
        }
        default:
            return -1;
        }
    }
    // The end was reached with no closing quote.
    return -1;
}

QString folded(const QString &s)
{
    // Case folding makes app, section and key lookups insensitive to case.
    return s.toCaseFolded();
}

qsizetype findSection(const QList<SettingsStore::Section> &sections, const QString &name)
{
    for (qsizetype i = 0; i < sections.size(); ++i)
        if (QString::compare(sections[i].name, name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Maps each folded key to its position in the list. It is rebuilt after a removal, because later
// positions shift.
QHash<QString, qsizetype> indexOf(const SettingsPairs &pairs)
{
    QHash<QString, qsizetype> index;
    index.reserve(pairs.size());
    for (qsizetype i = 0; i < pairs.size(); ++i)
        index.insert(folded(pairs[i].first), i);
    return index;
}

} // namespace

SettingsStore::SettingsStore(const QString &folder)
    : m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) : folder)
{
}

QString SettingsStore::fileFor(const QString &app) const
{
    // Example: folder "/c" and app "X" give "/c/X/X.conf".
    return m_folder + QLatin1Char('/') + app + QLatin1Char('/') + app + QLatin1String(".conf");
}

SettingsStore::Content SettingsStore::parse(const QByteArray &bytes)
{
    Content content;
    // Bytes that are no UTF-8 are damage; a replacement character the store
    // itself wrote (after mending such damage) is not.
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder puts a replacement character for each invalid byte, and hasError then flags the
    // damage; a NUL byte counts as damage too.
    const QString text = decoder(bytes);
    if (decoder.hasError() || bytes.contains('\0'))
        content.damaged = true;
    // Lookups by hash keep a large store linear to read.
    QHash<QString, qsizetype> sectionIndex;
    QList<QHash<QString, qsizetype>> pairIndex;
    qsizetype current = -1;
    qsizetype from = 0;
    // The <= lets a last line without a line break be read. Example: "a\nb" reads "a", then "b"
    // (lf becomes 3), then from is 4 and the loop stops.
    while (from <= text.size()) {
        qsizetype lf = text.indexOf(QLatin1Char('\n'), from);
        if (lf < 0)
            lf = text.size();
        QString line = text.mid(from, lf - from);
        from = lf + 1;
        // Lines ending in CR LF are read the same as lines ending in LF.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('['))) {
            QString name;
            // A quoted name, as in ["a b"]: only "]" and white space may follow the closing quote.
            if (trimmed.size() > 2 && trimmed[1] == QLatin1Char('"')) {
                const qsizetype end = unquote(trimmed, 1, &name);
                if (end < 0 || end >= trimmed.size() || trimmed.mid(end).trimmed() != QLatin1String("]")) {
                    content.damaged = true;
                    // Pairs after a bad header count as damage; they are not filed under the
                    // section before it.
                    current = -1;
                    continue;
                }
            } else if (trimmed.endsWith(QLatin1Char(']')) && trimmed.size() > 2) {
                name = trimmed.mid(1, trimmed.size() - 2);
            } else {
                content.damaged = true;
                current = -1;
                continue;
            }
            if (name.isEmpty()) {
                content.damaged = true;
                current = -1;
                continue;
            }
            const QString key = folded(name);
            const auto at = sectionIndex.constFind(key);
            // A repeated header, in any case, goes on with the earlier section, so its pairs merge
            // into it.
            if (at != sectionIndex.constEnd()) {
                current = *at;
            } else {
                content.sections.append({name, {}});
                pairIndex.append(QHash<QString, qsizetype>());
                current = content.sections.size() - 1;
                sectionIndex.insert(key, current);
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
            // No '=' at all, or '=' as the first character, leaves no key.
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
            // Only white space may follow a quoted value.
            if (end < 0 || !rest.mid(end).trimmed().isEmpty()) {
                content.damaged = true;
                continue;
            }
        } else {
            // A bare value is kept as written, trailing spaces included.
            value = rest;
        }
        // A pair before any valid section header has nowhere to go and is dropped as damage.
        if (key.isEmpty() || current < 0) {
            content.damaged = true;
            continue;
        }
        auto &pairs = content.sections[current].pairs;
        auto &index = pairIndex[current];
        const QString k = folded(key);
        const auto at = index.constFind(k);
        if (at != index.constEnd()) {
            // The store never writes a key twice: a repeated one is damage,
            // and the original with all its values is kept before a save
            // drops the others. The last one is read.
            content.damaged = true;
            pairs[*at].second = value;
        } else {
            // The index stores the pair's position, so later lookups skip a linear search.
            index.insert(k, pairs.size());
            pairs.append({key, value});
        }
    }
    return content;
}

QByteArray SettingsStore::serialize(const Content &content)
{
    // A header comment comes first, and each section is preceded by an empty line.
    QString out = QStringLiteral("# Tastro settings. Keys keep the order in which they were first written.\n");
    for (const Section &s : content.sections) {
        out += QLatin1Char('\n');
        const bool plain = !needsQuotes(s.name, true) && !s.name.contains(QLatin1Char(']'));
        // Example: "Okno" is written as [Okno], while " Okno" is written as [" Okno"].
        out += QLatin1Char('[') + (plain ? s.name : quoteAlways(s.name)) + QLatin1Char(']');
        out += QLatin1Char('\n');
        for (const auto &p : s.pairs) {
            out += quote(p.first, true);
            // The parser trims a bare key and removes one space after '=', so " = " reads back
            // exactly.
            out += QLatin1String(" = ");
            out += quote(p.second, false);
            out += QLatin1Char('\n');
        }
    }
    return out.toUtf8();
}

SettingsStore::State &SettingsStore::state(const QString &app) const
{
    // Cached under the folded name, so spellings differing only in case share one state.
    const QString key = folded(app);
    auto it = m_apps.find(key);
    if (it != m_apps.end())
        return *it;
    State s;
    s.app = app;
    const QString path = fileFor(app);
    struct stat st { };
    // A missing file gives empty settings that can be saved. Any other result, even a failed lstat
    // for another reason, goes through readRegularFile, and a failure there marks the store
    // unreadable and records why.
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 || errno != ENOENT) {
        QString why;
        const std::optional<QByteArray> bytes = readRegularFile(path, sizeCap(FileKind::Settings), &why);
        if (bytes) {
            s.content = parse(*bytes);
            // The raw bytes are kept so that the first write can copy them aside.
            if (s.content.damaged)
                s.damagedOriginal = *bytes;
        } else {
            s.unreadable = true;
            m_lastError = QStringLiteral("Nastavení %1 nelze přečíst: %2").arg(path, why);
        }
    }
    // The parser's own indexes are not returned, so the per-section indexes are built here.
    for (const Section &section : std::as_const(s.content.sections))
        s.index.append(indexOf(section.pairs));
    return *m_apps.insert(key, std::move(s));
}

bool SettingsStore::unreadable(const QString &app) const
{
    return state(app).unreadable;
}

bool SettingsStore::write(const QString &app, State &s)
{
    // Dirty is cleared first, whether or not the write succeeds.
    s.dirty = false;
    if (s.unreadable) {
        m_lastError = QStringLiteral("Nastavení %1 nelze přečíst, proto se neukládá.").arg(fileFor(app));
        return false;
    }
    const QString path = fileFor(app);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        m_lastError = QStringLiteral("Složku nastavení nelze vytvořit.");
        return false;
    }
    QString why;
    // keepDamagedCopy is read here as giving an empty result on failure, and the file is then left
    // untouched. Clearing the original afterwards means the copy is made once.
    if (s.content.damaged && !s.damagedOriginal.isEmpty()) {
        // Nothing that was in the damaged file may be lost: it is written over
        // only once its copy exists.
        if (keepDamagedCopy(path, s.damagedOriginal, &why, 0600).isEmpty()) {
            m_lastError = QStringLiteral("Kopii poškozeného nastavení nelze uložit: %1").arg(why);
            return false;
        }
        s.damagedOriginal.clear();
    }
    Content clean = s.content;
    clean.damaged = false;
    // Counts write attempts, including those that fail.
    ++m_writes;
    if (!replaceFile(path, serialize(clean), &why, 0600)) {
        m_lastError = QStringLiteral("Nastavení %1 nelze uložit: %2").arg(path, why);
        return false;
    }
    // The flag is cleared only after a successful write, so a failed write leaves the content
    // marked damaged.
    s.content.damaged = false;
    return true;
}

QString SettingsStore::GetSetting(const QString &app, const QString &section, const QString &key,
                                  const QString &defaultValue) const
{
    const State &st = state(app);
    const qsizetype s = findSection(st.content.sections, section);
    // A missing section or key gives the default.
    if (s < 0)
        return defaultValue;
    const auto k = st.index[s].constFind(folded(key));
    return k == st.index[s].constEnd() ? defaultValue : st.content.sections[s].pairs[*k].second;
}

bool SettingsStore::SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value)
{
    // An empty key or section is refused before anything changes.
    if (key.isEmpty() || section.isEmpty())
        return false;
    State &st = state(app);
    qsizetype s = findSection(st.content.sections, section);
    const bool newSection = s < 0;
    if (newSection) {
        st.content.sections.append({section, {}});
        st.index.append(QHash<QString, qsizetype>());
        s = st.content.sections.size() - 1;
    }
    auto &pairs = st.content.sections[s].pairs;
    auto &index = st.index[s];
    const QString k = folded(key);
    const auto at = index.constFind(k);
    const qsizetype found = at == index.constEnd() ? -1 : *at;
    // An unchanged value needs no write, unless the store is damaged: then the write replaces the
    // damaged file with a mended one.
    if (found >= 0 && pairs[found].second == value && !st.content.damaged)
        return !st.unreadable; // nothing changes
    // The old value is kept in case a failed write has to be undone.
    const QString old = found >= 0 ? pairs[found].second : QString();
    if (found >= 0) {
        pairs[found].second = value;
    } else {
        index.insert(k, pairs.size());
        pairs.append({key, value});
    }
    // Inside a batch the change is only marked; endBatch writes it.
    if (m_batch > 0) {
        st.dirty = true;
        return !st.unreadable;
    }
    if (write(app, st))
        return true;
    // An unreadable file holds nothing the memory could go back to, so the change stays in memory.
    if (st.unreadable)
        return false;
    // Not on disk: the memory goes back to what the disk holds.
    if (found >= 0) {
        pairs[found].second = old;
    } else {
        pairs.removeLast();
        index.remove(k);
    }
    if (newSection) {
        st.content.sections.removeLast();
        st.index.removeLast();
    }
    return false;
}

bool SettingsStore::DeleteSetting(const QString &app, const QString &section, const QString &key)
{
    State &st = state(app);
    const qsizetype s = findSection(st.content.sections, section);
    if (s < 0)
        return false;
    auto &pairs = st.content.sections[s].pairs;
    const auto at = st.index[s].constFind(folded(key));
    if (at == st.index[s].constEnd())
        return false;
    const qsizetype k = *at;
    const auto removed = pairs.takeAt(k);
    // takeAt shifted the later pairs, so the index is rebuilt.
    st.index[s] = indexOf(pairs);
    if (m_batch > 0) {
        st.dirty = true;
        return !st.unreadable;
    }
    if (write(app, st))
        return true;
    if (!st.unreadable) {
        // On failure the pair goes back to its old position, keeping the file order.
        pairs.insert(k, removed);
        st.index[s] = indexOf(pairs);
    }
    return false;
}

SettingsPairs SettingsStore::GetAllSettings(const QString &app, const QString &section) const
{
    const State &st = state(app);
    const qsizetype s = findSection(st.content.sections, section);
    // A copy of the pairs, in file order; a missing section gives an empty list.
    return s < 0 ? SettingsPairs{} : st.content.sections[s].pairs;
}

bool SettingsStore::endBatch()
{
    // Zero means there is no batch to end. A nested batch only counts down; only the outermost one
    // writes. Example: with two batches open, the inner end takes 2 to 1 and returns true, and the
    // outer end takes 1 to 0 and writes.
    if (m_batch == 0 || --m_batch > 0)
        return true;
    bool ok = true;
    for (auto it = m_apps.begin(); it != m_apps.end(); ++it) {
        if (it->dirty)
            ok = write(it->app, *it) && ok;
    }
    return ok;
}

SettingsStore::Batch::Batch(SettingsStore &store)
    : m_store(&store)
{
    ++m_store->m_batch;
}

SettingsStore::Batch::~Batch()
{
    finish();
}

bool SettingsStore::Batch::finish()
{
    if (!m_store)
        return true;
    SettingsStore *s = m_store;
    // m_store is cleared before the batch is ended, so calling finish and then the destructor ends
    // it only once.
    m_store = nullptr;
    return s->endBatch();
}

bool SettingsStore::SaveSettings(const QString &app, const QString &section, const SettingsPairs &values)
{
    if (section.isEmpty())
        return false;
    // Every key is checked before any is saved, so a bad pair changes nothing.
    for (const auto &pair : values)
        if (pair.first.isEmpty())
            return false;
    State &st = state(app);
    // A snapshot of content and index, so the whole set can be undone if the write fails.
    const Content before = st.content;
    const QList<QHash<QString, qsizetype>> beforeIndex = st.index;
    const bool dirtyBefore = st.dirty;
    // Cleared so that dirty shows only this call's changes; the earlier value is merged back
    // below.
    st.dirty = false;
    // Raising the batch count makes each SaveSetting only mark the change, so the set is written
    // once.
    ++m_batch;
    for (const auto &[key, value] : values)
        SaveSetting(app, section, key, value);
    --m_batch;
    const bool changed = st.dirty;
    st.dirty = dirtyBefore || changed;
    // Inside an outer batch the write waits for endBatch, and an unchanged set needs none.
    if (m_batch > 0 || !changed)
        return !st.unreadable;
    if (write(app, st))
        return true;
    if (!st.unreadable) {
        // The whole set goes back as one, pairs added by this call included.
        st.content = before;
        st.index = beforeIndex;
    }
    return false;
}
