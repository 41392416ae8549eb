// The remembered settings: what the window was left with is what it starts
// with next time. The tempo, the folders of the lesson dialogs and of the
// text-load dialog, whether the explanation panel is open, the zoom, the
// question mode with its frequency and whether the table builds are shown,
// in one settings file of the user's (szovegbe/beallitastar.h: QSettings'
// INI format, read without blocking and bounded).
#pragma once

#include <QString>


namespace szk {

class BeallitasTar;
class Reszek;

// The user's settings file: szovegkeresesek/szovegkereses.conf in the
// user's configuration folder (XDG_CONFIG_HOME, else ~/.config).
QString BeallitasFajl();

// Sets the window's parts as `s` remembers them; a setting `s` lacks, or
// holds out of its range, keeps the part's default.
void BeallitasVisszaallit(Reszek& ablak, const BeallitasTar& s);

// Remembers what the window's parts show in `s`, and writes it out; false
// when it could not be written (s.Hiba() says why).
bool BeallitasMent(Reszek& ablak, BeallitasTar& s);

}  // namespace szk
