#pragma once
// The program's version and its desktop application ID (the name of its
// desktop entry, AppStream metainfo and icon), both given by the build.

#include <QString>

QString verzeProgramu();
// The about window's line: "Verze" with the major and minor version, and the
// release date as Czech write it ("Verze 2.0     14. 12. 2026").
QString radekVerze();
QString idAplikace();
