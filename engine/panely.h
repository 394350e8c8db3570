#pragma once
// Every panel of the main window, for code that works with their controls
// (tests, benchmarks).

#include "engine/frmzaklad.h"
#include "engine/ovladace.h"
#include "engine/paneldiktafonu.h"
#include "engine/panelopisu.h"
#include "engine/panelvyuky.h"
#include "engine/plochazadani.h"
#include "engine/pruhinformaci.h"
#include "engine/pruhpostupu.h"
#include "engine/stavovyradek.h"
#include "engine/textblok.h"
#include "engine/typingbox.h"
#include "keyboard/panelklavesnice.h"
#include "keyboard/panellimitu.h"
