// The settings parser on arbitrary files: whatever it reads, writing that out
// and reading it again gives the same sections and pairs, in the same order,
// and nothing written is ever taken for damage.

#include "platform/store.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void selhani(const char *co)
{
    std::fprintf(stderr, "invariant broken: %s\n", co);
    std::abort();
}

bool stejne(const SettingsStore::Content &a, const SettingsStore::Content &b)
{
    if (a.sections.size() != b.sections.size())
        return false;
    for (qsizetype i = 0; i < a.sections.size(); ++i) {
        if (a.sections[i].name != b.sections[i].name || a.sections[i].pairs != b.sections[i].pairs)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SettingsStore::Content prvni = SettingsStore::parse(bytes);
    for (const SettingsStore::Section &s : prvni.sections) {
        if (s.name.isEmpty())
            selhani("a section without a name");
        for (const auto &p : s.pairs) {
            if (p.first.isEmpty())
                selhani("a key without a name");
        }
    }
    const QByteArray zapsano = SettingsStore::serialize(prvni);
    const SettingsStore::Content druhy = SettingsStore::parse(zapsano);
    if (druhy.damaged)
        selhani("the written store reads as damaged");
    if (!stejne(prvni, druhy))
        selhani("the written store reads back differently");
    if (SettingsStore::serialize(druhy) != zapsano)
        selhani("writing is not stable");
    return 0;
}
