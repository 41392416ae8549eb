// The explanation panel's texts are made in mondatok/, which the trace tool
// shares; this name stays for the window's files that include it.
#pragma once

#include "mondatok/magyarazatszoveg.h"
#include "mondatok/lepesmondat.h"
