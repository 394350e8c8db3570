#pragma once
// The program's version and its desktop application ID (the name of its
// desktop entry, AppStream metainfo and icon), both given by the build.

#include <QString>

QString verzeProgramu();
QString idAplikace();
