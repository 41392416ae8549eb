<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="hu_HU">
<context>
    <name>szk::Alkalmazas</name>
    <message>
        <source>Ismeretlen hiba</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Nyomja meg az OK gombot a hiba figyelmen kívül hagyásához.
Nyomja meg a Mégse gombot a program leállításához.</source>
        <extracomment>The two lines name the error report&apos;s two buttons, as their own messages in this context give them.</extracomment>
        <translation>Press Ok to ignore.
Press Cancel to stop the program.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The error report&apos;s button that goes on.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mégse</source>
        <extracomment>The error report&apos;s button that ends the program.</extracomment>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>szk::Beallitasok</name>
    <message>
        <source>A beállítások fájlja nem olvasható be, ezért a program az alapbeállításokkal indul. %1.</source>
        <translation>The settings file cannot be read, so the program starts with the default settings. %1.</translation>
    </message>
    <message>
        <source>A program ezt a fájlt nem is írja felül.</source>
        <translation>The program will not overwrite this file either.</translation>
    </message>
</context>
<context>
    <name>szk::Betoltes</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Unable to open file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Nem tölthető be: &quot;%1&quot; nem közönséges fájl, hanem cső, eszköz vagy foglalat</source>
        <translation>Cannot load &quot;%1&quot;: it is not a regular file but a pipe, a device or a socket</translation>
    </message>
    <message>
        <source>A fájl olvasása sikertelen: &quot;%1&quot;</source>
        <translation>Reading the file failed: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A fájl túl sok sorból áll: &quot;%1&quot; (%2 sor). Ennyi sor nem fér el a gép memóriájában; legfeljebb %3 sor tölthető be</source>
        <translation>The file has too many lines: &quot;%1&quot; (%2 lines). That many lines do not fit in this computer&apos;s memory; at most %3 lines can be loaded</translation>
    </message>
    <message>
        <source>A fájl betöltés közben megváltozott, ezért nem töltődött be: &quot;%1&quot;. Ha már nem íródik, töltse be újra</source>
        <translation>The file changed while it was loading, so it was not loaded: &quot;%1&quot;. Load it again once nothing is writing it</translation>
    </message>
    <message>
        <source>A fájl nem tölthető be: &quot;%1&quot; mérete a rendszer szerint %2 bájt, de %3 bájt olvasható ki belőle. Az ilyen fájl (például a /proc alatt) olvasáskor állítja elő a tartalmát, ezért újra megpróbálva sem töltődik be</source>
        <translation>The file cannot be loaded: &quot;%1&quot; reports a size of %2 bytes, but %3 bytes can be read from it. A file like this (one under /proc, for example) makes its contents as it is read, so loading it again will not help</translation>
    </message>
    <message>
        <source>A fájl túl nagy: &quot;%1&quot;. Legfeljebb %2 MiB tölthető be</source>
        <translation>The file is too large: &quot;%1&quot;. At most %2 MiB can be loaded</translation>
    </message>
</context>
<context>
    <name>szk::Billentyuk</name>
    <message>
        <source>Szóköz, B, .</source>
        <translation>Space, B, .</translation>
    </message>
    <message>
        <source>Szünet: megállítja vagy továbbengedi a keresést</source>
        <translation>Pause: holds or releases the search</translation>
    </message>
    <message>
        <source>Jobbra, Page Down</source>
        <translation>Right, Page Down</translation>
    </message>
    <message>
        <source>Lépés (visszanézés közben a következő rögzített lépés)</source>
        <translation>Step (while replaying, the next recorded step)</translation>
    </message>
    <message>
        <source>Balra, Page Up</source>
        <translation>Left, Page Up</translation>
    </message>
    <message>
        <source>Egy rögzített lépéssel vissza</source>
        <translation>One recorded step back</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Az első, az utolsó rögzített lépés</source>
        <translation>The first, the last recorded step</translation>
    </message>
    <message>
        <source>F5 (Shift+F5)</source>
        <translation>F5 (Shift+F5)</translation>
    </message>
    <message>
        <source>Keress! annál a keresésnél, amelyik utoljára keresett</source>
        <translation>Search! on the search that searched last</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Tovább! ugyanott</source>
        <translation>Next! on the same</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Szövegmezőből kilép (a Szóköz újra a Szünet); teljes képernyőn vissza az ablakba</source>
        <translation>Leaves a text field (Space is the pause again); in full screen, back to the window</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Teljes képernyő a legnagyobb elférő nagyítással, és vissza</source>
        <translation>Full screen at the largest zoom that fits, and back</translation>
    </message>
    <message>
        <source>Ctrl+plusz, Ctrl+mínusz, Ctrl+0, Ctrl+görgő</source>
        <translation>Ctrl+plus, Ctrl+minus, Ctrl+0, Ctrl+wheel</translation>
    </message>
    <message>
        <source>Nagyítás, kicsinyítés, 100 %</source>
        <translation>Zoom in, zoom out, 100 %</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Vetítő: erősebb kiemelés, vastagabb jelek</source>
        <translation>Projector: heavier highlight, thicker marks</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Magyarázat panel</source>
        <translation>Explanation panel</translation>
    </message>
    <message>
        <source>Alt+K, Alt+A</source>
        <translation>Alt+Q, Alt+A</translation>
    </message>
    <message>
        <source>Kérdez, Válasz gomb</source>
        <translation>Quiz, Answer button</translation>
    </message>
    <message>
        <source>Alt+H, Alt+P</source>
        <translation>Alt+F, Alt+G</translation>
    </message>
    <message>
        <source>Végrehajtás, és a Tipp mezője</source>
        <translation>Perform, and its Guess field</translation>
    </message>
    <message>
        <source>Alt+G</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Gyakorlás ablak (Esc bezárja)</source>
        <translation>Practice window (Esc closes it)</translation>
    </message>
    <message>
        <source>Alt+S, Alt+L</source>
        <translation>Alt+P, Alt+S</translation>
    </message>
    <message>
        <source>Szünet, Lépés gomb</source>
        <translation>Pause, Step button</translation>
    </message>
    <message>
        <source>Alt+F, Alt+T</source>
        <translation>Alt+L, Alt+X</translation>
    </message>
    <message>
        <source>Fájlbetöltés, Kísérlet</source>
        <translation>File load, Experiment</translation>
    </message>
    <message>
        <source>Ctrl+O, Ctrl+S, Ctrl+P</source>
        <translation>Ctrl+O, Ctrl+S, Ctrl+P</translation>
    </message>
    <message>
        <source>Lecke megnyitása, mentése, nyomtatás</source>
        <translation>Open, save a lesson, print</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>A következő, az előző vezérlő</source>
        <translation>The next, the previous control</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Ez az ablak</source>
        <translation>This window</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Vége: kilépés (más billentyű nem lép ki)</source>
        <translation>Quit: ends the program (no other key quits)</translation>
    </message>
    <message>
        <source>Billentyűk</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Billentyű</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Hatása</source>
        <translation>What it does</translation>
    </message>
</context>
<context>
    <name>szk::DiaLista</name>
    <message>
        <source>%1. dia</source>
        <translation>slide %1</translation>
    </message>
    <message>
        <source>Dia felvétele</source>
        <translation>Record a slide</translation>
    </message>
    <message>
        <source>A dia szerkesztése</source>
        <translation>Edit the slide</translation>
    </message>
    <message>
        <source>nincs kérdés</source>
        <translation>no question</translation>
    </message>
    <message>
        <source>szám</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>hely a szövegben</source>
        <translation>a place in the text</translation>
    </message>
    <message>
        <source>választás</source>
        <translation>a choice</translation>
    </message>
    <message>
        <source>megadott szám</source>
        <translation>a number given</translation>
    </message>
    <message>
        <source>a hasonlításszám a megállásnál</source>
        <translation>the comparison count at the stop</translation>
    </message>
    <message>
        <source>a következő lépés helye</source>
        <translation>the next step’s place</translation>
    </message>
    <message>
        <source>a következő eltolás</source>
        <translation>the next shift</translation>
    </message>
    <message>
        <source>a lehetőségek | jellel elválasztva</source>
        <translation>the choices, separated by |</translation>
    </message>
    <message>
        <source>Cím:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Az osztálynak:</source>
        <translation>For the class:</translation>
    </message>
    <message>
        <source>Tanári jegyzet:</source>
        <translation>Teacher’s note:</translation>
    </message>
    <message>
        <source>Kérdés:</source>
        <translation>Question:</translation>
    </message>
    <message>
        <source>A kérdés szövege:</source>
        <translation>The question’s text:</translation>
    </message>
    <message>
        <source>A válasz:</source>
        <translation>The answer:</translation>
    </message>
    <message>
        <source>Szám vagy sorszám:</source>
        <translation>Number or choice:</translation>
    </message>
    <message>
        <source>Lehetőségek:</source>
        <translation>Choices:</translation>
    </message>
    <message>
        <source>Diák</source>
        <translation>Slides</translation>
    </message>
    <message>
        <source>Fel</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Le</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Törlés</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Átnevezés…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Szerkesztés…</source>
        <translation>Edit…</translation>
    </message>
    <message>
        <source>Ugrás</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>Átnevezés</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>A dia címe:</source>
        <translation>The slide’s title:</translation>
    </message>
</context>
<context>
    <name>szk::DiaSav</name>
    <message>
        <source>A dia</source>
        <translation>The slide</translation>
    </message>
    <message>
        <source>Az előző dia (Page Up)</source>
        <translation>The previous slide (Page Up)</translation>
    </message>
    <message>
        <source>Előző dia</source>
        <translation>Previous slide</translation>
    </message>
    <message>
        <source>A következő dia (Page Down)</source>
        <translation>The next slide (Page Down)</translation>
    </message>
    <message>
        <source>Következő dia</source>
        <translation>Next slide</translation>
    </message>
    <message>
        <source>Dia felvétele</source>
        <translation>Record a slide</translation>
    </message>
    <message>
        <source>Az utolsó keresés mostani pillanata új diaként, a mostani után</source>
        <translation>The last search’s present moment as a new slide, after the current one</translation>
    </message>
    <message>
        <source>Válasz</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Nem tudom</source>
        <translation>Don&apos;t know</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Kattintson a karakterre a szövegben.</source>
        <translation>Click the character in the text.</translation>
    </message>
    <message>
        <source>Jó válasz: %1 / %2</source>
        <translation>Right answers: %1 / %2</translation>
    </message>
</context>
<context>
    <name>szk::Diavetito</name>
    <message>
        <source>Dia &amp;felvétele…</source>
        <translation>&amp;Record a slide…</translation>
    </message>
    <message>
        <source>&amp;Diák…</source>
        <translation>&amp;Slides…</translation>
    </message>
    <message>
        <source>&amp;Előadói nézet</source>
        <translation>&amp;Presenter view</translation>
    </message>
    <message>
        <source>A diák &amp;nyomtatása…</source>
        <translation>Print the &amp;slides…</translation>
    </message>
    <message>
        <source>&amp;Tanári példány nyomtatása…</source>
        <translation>Print the &amp;teacher’s copy…</translation>
    </message>
    <message>
        <source>%1. dia</source>
        <translation>slide %1</translation>
    </message>
    <message>
        <source>Kérdés:</source>
        <translation>Question:</translation>
    </message>
    <message>
        <source>Jó válasz!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Nem jó; a helyes válasz: %1.</source>
        <translation>Not right; the right answer: %1.</translation>
    </message>
    <message>
        <source>Diák</source>
        <translation>Slides</translation>
    </message>
    <message>
        <source>Tanári példány</source>
        <translation>Teacher’s copy</translation>
    </message>
    <message>
        <source>%1 – Hasonlításszám: %2</source>
        <translation>%1 – Comparisons: %2</translation>
    </message>
    <message>
        <source>Válasz:</source>
        <translation>Answer:</translation>
    </message>
    <message>
        <source>Tanári jegyzet:</source>
        <translation>Teacher’s note:</translation>
    </message>
    <message>
        <source>Tanári példány nyomtatása</source>
        <translation>Print the teacher’s copy</translation>
    </message>
    <message>
        <source>A diák nyomtatása</source>
        <translation>Print the slides</translation>
    </message>
</context>
<context>
    <name>szk::EloadoiNezet</name>
    <message>
        <source>Előadói nézet</source>
        <translation>Presenter view</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Ez az utolsó dia.</source>
        <translation>This is the last slide.</translation>
    </message>
    <message>
        <source>Következik: %1</source>
        <translation>Next: %1</translation>
    </message>
</context>
<context>
    <name>szk::Eredmeny</name>
    <message>
        <source>hiányzik a „%1” kulcs</source>
        <translation>the key “%1” is missing</translation>
    </message>
    <message>
        <source>a „%1” értéke nem szöveg</source>
        <translation>the value of “%1” is not a string</translation>
    </message>
    <message>
        <source>a „%1” értéke nem JSON-objektum</source>
        <translation>the value of “%1” is not a JSON object</translation>
    </message>
    <message>
        <source>a „%1” értéke nem JSON-tömb</source>
        <translation>the value of “%1” is not a JSON array</translation>
    </message>
    <message>
        <source>a „%1” értéke nem ISO 8601 időpont: %2</source>
        <translation>the value of “%1” is not an ISO 8601 time: %2</translation>
    </message>
    <message>
        <source>nem JSON-objektum</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>a „tevhit” értéke üres</source>
        <translation>the value of “tevhit” is empty</translation>
    </message>
    <message>
        <source>ismeretlen feladatfajta: „%1”</source>
        <translation>unknown kind of exercise: “%1”</translation>
    </message>
    <message>
        <source>a „kereses” értéke kmp vagy bm legyen, nem „%1”</source>
        <translation>the value of “kereses” must be kmp or bm, not “%1”</translation>
    </message>
    <message>
        <source>több a jó válasz (%1), mint az összes (%2)</source>
        <translation>more right answers (%1) than answers (%2)</translation>
    </message>
    <message>
        <source>a „masodperc” értéke nemnegatív szám legyen</source>
        <translation>the value of “masodperc” must be a number of 0 or more</translation>
    </message>
    <message>
        <source>%1. feladat, %2. válasz: </source>
        <translation>task %1, answer %2: </translation>
    </message>
    <message>
        <source>nem JSON (a %1. bájtnál): %2</source>
        <translation>not JSON (at byte %1): %2</translation>
    </message>
    <message>
        <source>nem egy JSON-objektum</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>hiányzik belőle a „%1” kulcs, a formátum változata</source>
        <translation>the key “%1”, the format&apos;s version, is missing</translation>
    </message>
    <message>
        <source>a „%1” értéke pozitív egész szám legyen</source>
        <translation>the value of “%1” must be a positive whole number</translation>
    </message>
    <message>
        <source>a formátum %1. változata újabb, mint amit ez a program olvas (%2.)</source>
        <translation>version %1 of the format is newer than this program reads (%2)</translation>
    </message>
    <message>
        <source>tanuló: </source>
        <translation>student: </translation>
    </message>
    <message>
        <source>az „azonosito” üres</source>
        <translation>the “azonosito” is empty</translation>
    </message>
    <message>
        <source>lecke: </source>
        <translation>lesson: </translation>
    </message>
    <message>
        <source>a „kivonat” értéke nem SHA-256 kivonat (64 kisbetűs hexadecimális jegy)</source>
        <translation>the value of “kivonat” is not a SHA-256 digest (64 lower-case hexadecimal digits)</translation>
    </message>
    <message>
        <source>%1. feladat: </source>
        <translation>task %1: </translation>
    </message>
    <message>
        <source>nem közönséges fájl, hanem cső, eszköz vagy foglalat</source>
        <translation>not a regular file but a pipe, a device or a socket</translation>
    </message>
    <message>
        <source>a fájl nem olvasható</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>a fájl túl nagy, legfeljebb %1 MiB lehet</source>
        <translation>the file is too large, at most %1 MiB</translation>
    </message>
    <message>
        <source>nem írható: %1</source>
        <translation>cannot be written: %1</translation>
    </message>
    <message>
        <source>egy másik tanuló (%1) eredményei vannak benne</source>
        <translation>it holds another student&apos;s (%1) results</translation>
    </message>
    <message>
        <source>a mappa nem olvasható</source>
        <translation>the folder cannot be read</translation>
    </message>
    <message>
        <source>a „%1” értéke true vagy false legyen</source>
        <translation>the value of “%1” must be true or false</translation>
    </message>
    <message>
        <source>a „%1” értéke nemnegatív szám legyen</source>
        <translation>the value of “%1” must be a number of 0 or more</translation>
    </message>
    <message>
        <source>a „%1” értéke nemnegatív egész szám legyen</source>
        <translation>the value of “%1” must be a whole number of 0 or more</translation>
    </message>
    <message>
        <source>váratlan karakter</source>
        <translation>unexpected character</translation>
    </message>
    <message>
        <source>a szöveg idő előtt véget ér</source>
        <translation>the text ends too early</translation>
    </message>
    <message>
        <source>kulcs helyett más áll</source>
        <translation>something other than a key</translation>
    </message>
    <message>
        <source>hibás szám</source>
        <translation>a malformed number</translation>
    </message>
    <message>
        <source>hibás \ jelsorozat egy szövegben</source>
        <translation>a malformed \ sequence in a string</translation>
    </message>
    <message>
        <source>vezérlőkarakter egy szövegben</source>
        <translation>a control character in a string</translation>
    </message>
    <message>
        <source>érvénytelen UTF-8</source>
        <translation>invalid UTF-8</translation>
    </message>
    <message>
        <source>túl mélyen egymásba ágyazott értékek</source>
        <translation>values nested too deep</translation>
    </message>
    <message>
        <source>az érték után még van valami</source>
        <translation>something follows the value</translation>
    </message>
</context>
<context>
    <name>szk::EredmenyNaplo</name>
    <message>
        <source>Tanuló</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>e-mail-cím vagy iskolai azonosító</source>
        <translation>e-mail address or school ID</translation>
    </message>
    <message>
        <source>&amp;Név:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Azonosító:</source>
        <translation>&amp;Identifier:</translation>
    </message>
    <message>
        <source>Eredmények mappája</source>
        <translation>Results folder</translation>
    </message>
    <message>
        <source>Az eredmény nem menthető (%1). A korábbi eredmények megmaradtak; ez a próbálkozás a következő sikeres mentéskor kerül a fájlba.</source>
        <translation>The result cannot be saved (%1). The earlier results are kept; this attempt goes into the file at the next successful save.</translation>
    </message>
    <message>
        <source>Eredmény</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>szk::FutasKepLap</name>
    <message>
        <source>A felső szöveg</source>
        <translation>The upper text</translation>
    </message>
    <message>
        <source>Az alsó szöveg</source>
        <translation>The lower text</translation>
    </message>
    <message>
        <source>Változat nélkül</source>
        <translation>No variant</translation>
    </message>
    <message>
        <source>&amp;Rajzol</source>
        <translation>&amp;Draw</translation>
    </message>
    <message>
        <source>Melyik szövegben keres a két keresés</source>
        <translation>The text both searches search</translation>
    </message>
    <message>
        <source>Egy tankönyvi változat képe is a két keresésé alatt</source>
        <translation>A textbook variant&apos;s picture too, below the two searches&apos;</translation>
    </message>
    <message>
        <source>A mintamező mintájának teljes keresése: minden hasonlítás egy pont (szövegpozíció, mintapozíció)</source>
        <translation>The whole search for the pattern field&apos;s pattern: every comparison a point (text position, pattern position)</translation>
    </message>
    <message>
        <source>Zöld: egyező, piros: eltérő hasonlítás, szürke: átlépés; sárga oszlop: találat; karika: a magyarázópanel lépése</source>
        <translation>Green: an equal comparison, red: a different one, grey: a skip; yellow column: a match; circle: the explanation panel&apos;s step</translation>
    </message>
    <message>
        <source>Szöveg</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Változat</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Rajzol</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>A futás képe</source>
        <translation>Picture of a run</translation>
    </message>
    <message>
        <source>%1: %2 hasonlítás, %3 találat</source>
        <translation>%1: %2 comparisons, %3 matches</translation>
    </message>
    <message>
        <source> (csak az első %1 pont)</source>
        <translation> (only the first %1 points)</translation>
    </message>
    <message>
        <source>Hiba: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>%1 hosszú minta, %2 karakteres szöveg.</source>
        <extracomment>%1 the pattern&apos;s length, %2 the text&apos;s.</extracomment>
        <translation>Pattern of %1 characters, text of %2 characters.</translation>
    </message>
    <message>
        <source>%1, %2 karakter · mintahossz: %3 · egy minta</source>
        <extracomment>%1 the text&apos;s name, %2 its length, %3 the pattern&apos;s length.</extracomment>
        <translation>%1, %2 characters · pattern length: %3 · one pattern</translation>
    </message>
    <message>
        <source> · változat: %1</source>
        <translation> · variant: %1</translation>
    </message>
</context>
<context>
    <name>szk::FutasKepNezet</name>
    <message>
        <source>→ szövegpozíció, ↓ mintapozíció</source>
        <translation>→ text position, ↓ pattern position</translation>
    </message>
</context>
<context>
    <name>szk::Gift</name>
    <message>
        <source>„%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Hány hasonlítást mutat a %1 keresés számlálója, ha a „Keress!” után addig nyomjuk a „Tovább!” gombot, amíg egy parancs nem talál semmit? Minta: %2, szöveg: %3</source>
        <translation>How many comparisons does the %1 search&apos;s counter show when “Search!” is followed by “Next!” until a command finds nothing? Pattern: %2, text: %3</translation>
    </message>
    <message>
        <source>Mennyi a KMPTabla[%1] bejegyzés a(z) %2 mintához?</source>
        <translation>What is the entry KMPTabla[%1] for the pattern %2?</translation>
    </message>
    <message>
        <source>Mennyi a BMTabla bejegyzése a(z) %1 karakterhez (bájtkód: %2) a(z) %3 mintához?</source>
        <translation>What is the BMTabla entry of the character %1 (byte code: %2) for the pattern %3?</translation>
    </message>
    <message>
        <source>Mennyi a BMTabla „többi” bejegyzése, a mintában nem szereplő karaktereké, a(z) %1 mintához?</source>
        <translation>What is the BMTabla entry “többi” (“rest”), that of the characters not in the pattern, for the pattern %1?</translation>
    </message>
</context>
<context>
    <name>szk::Gyakorlas</name>
    <message>
        <source>A felső keresés</source>
        <translation>The upper search</translation>
    </message>
    <message>
        <source>Az alsó keresés</source>
        <translation>The lower search</translation>
    </message>
    <message>
        <source>Mindkét keresés</source>
        <translation>Each search</translation>
    </message>
    <message>
        <source>legfeljebb %1</source>
        <translation>at most %1</translation>
    </message>
    <message>
        <source>legalább %1</source>
        <translation>at least %1</translation>
    </message>
    <message>
        <source>pontosan %1</source>
        <translation>exactly %1</translation>
    </message>
    <message>
        <source>kevesebb mint %1</source>
        <translation>fewer than %1</translation>
    </message>
    <message>
        <source>több mint %1</source>
        <translation>more than %1</translation>
    </message>
    <message>
        <source>egy „Keress!” alatt</source>
        <translation>in one “Search!”</translation>
    </message>
    <message>
        <source>az összes „Tovább!”-bal együtt</source>
        <translation>with every “Next!” after it</translation>
    </message>
    <message>
        <source>%1 %2 hasonlítást tesz %3.</source>
        <translation>%1 makes %2 comparisons %3.</translation>
    </message>
    <message>
        <source>A felső keresés több hasonlítást tesz, mint az alsó, %1.</source>
        <translation>The upper search makes more comparisons than the lower one, %1.</translation>
    </message>
    <message>
        <source>Az alsó keresés több hasonlítást tesz, mint a felső, %1.</source>
        <translation>The lower search makes more comparisons than the upper one, %1.</translation>
    </message>
    <message>
        <source>A felső keresés hasonlításszáma mínusz az alsóé %1, %2.</source>
        <translation>The upper search’s comparisons minus the lower one’s are %1, %2.</translation>
    </message>
    <message>
        <source>Az alsó keresés hasonlításszáma mínusz a felsőé %1, %2.</source>
        <translation>The lower search’s comparisons minus the upper one’s are %1, %2.</translation>
    </message>
    <message>
        <source>%1 %2 találatot ad.</source>
        <translation>%1 finds %2 matches.</translation>
    </message>
    <message>
        <source>%1 %2 találatot ad kötőjeles sortörésen át.</source>
        <translation>%1 finds %2 matches across a hyphenated line break.</translation>
    </message>
    <message>
        <source>Az alsó keresés első átlépése %1 helyet lép.</source>
        <translation>The lower search’s first skip moves %1 places.</translation>
    </message>
    <message>
        <source>%1 első eltolása egy eltérés után %2 helyet lép.</source>
        <translation>%1: its first shift after a mismatch moves %2 places.</translation>
    </message>
    <message>
        <source>Az alsó keresés %1 átlépést tesz %2.</source>
        <translation>The lower search makes %1 skips %2.</translation>
    </message>
    <message>
        <source>%1 %2 illesztést próbál %3.</source>
        <translation>%1 tries %2 alignments %3.</translation>
    </message>
    <message>
        <source>%1 egy találat nélküli illesztésben %2 hasonlítást tesz.</source>
        <translation>%1 makes %2 comparisons in one alignment without a match.</translation>
    </message>
    <message>
        <source>A minta: „%1”.</source>
        <translation>The pattern: “%1”.</translation>
    </message>
    <message>
        <source>A minta legalább %1 karakter.</source>
        <translation>The pattern has at least %1 characters.</translation>
    </message>
    <message>
        <source>A minta legfeljebb %1 karakter.</source>
        <translation>The pattern has at most %1 characters.</translation>
    </message>
    <message>
        <source>A szöveg legalább %1 karakter.</source>
        <translation>The text has at least %1 characters.</translation>
    </message>
    <message>
        <source>A szöveg legfeljebb %1 karakter.</source>
        <translation>The text has at most %1 characters.</translation>
    </message>
    <message>
        <source>✔ Teljesült (a mért érték: %1).</source>
        <translation>✔ Met (the value measured: %1).</translation>
    </message>
    <message>
        <source>✘ Nem teljesült: a mért érték %1.</source>
        <translation>✘ Not met: the value measured is %1.</translation>
    </message>
    <message>
        <source>✘ Nem teljesült: a cél mintája „%1”.</source>
        <translation>✘ Not met: the goal’s pattern is “%1”.</translation>
    </message>
    <message>
        <source>✘ Nem teljesült: a minta túl rövid.</source>
        <translation>✘ Not met: the pattern is too short.</translation>
    </message>
    <message>
        <source>✘ Nem teljesült: a minta túl hosszú.</source>
        <translation>✘ Not met: the pattern is too long.</translation>
    </message>
    <message>
        <source>✘ Nem teljesült: a szöveg túl rövid.</source>
        <translation>✘ Not met: the text is too short.</translation>
    </message>
    <message>
        <source>✘ Nem teljesült: a szöveg túl hosszú.</source>
        <translation>✘ Not met: the text is too long.</translation>
    </message>
    <message>
        <source>✘ Nem teljesült: ezen a bemeneten nincs ilyen lépés.</source>
        <translation>✘ Not met: there is no such step on this input.</translation>
    </message>
    <message>
        <source>%1: %2 hasonlítás az első „Keress!” alatt, %3 a teljes futásban; %4 találat, ebből %5 sortörésen át.</source>
        <translation>%1: %2 comparisons in the first “Search!”, %3 in the whole run; %4 matches, %5 of them across a line break.</translation>
    </message>
    <message>
        <source>Felső (KMP)</source>
        <translation>Upper (KMP)</translation>
    </message>
    <message>
        <source>Alsó (BM)</source>
        <translation>Lower (BM)</translation>
    </message>
    <message>
        <source>  … és még %1 rész</source>
        <translation>  … and %1 parts more</translation>
    </message>
    <message>
        <source>Keress!</source>
        <translation>Search!</translation>
    </message>
    <message>
        <source>%1. Tovább!</source>
        <translation>Next! %1</translation>
    </message>
    <message>
        <source>  [%1] átlépés, helye %2: %3 hasonlítás, lépése %4</source>
        <translation>  [%1] skip at %2: %3 comparison, moves %4</translation>
    </message>
    <message>
        <source>  [%1] illesztés, kezdete %2: %3 hasonlítás</source>
        <translation>  [%1] alignment starting at %2: %3 comparisons</translation>
    </message>
    <message>
        <source>  [%1] illesztés, vége %2: %3 hasonlítás</source>
        <translation>  [%1] alignment ending at %2: %3 comparisons</translation>
    </message>
    <message>
        <source>, sortörésen át</source>
        <translation>, across a line break</translation>
    </message>
    <message>
        <source>, találat</source>
        <translation>, match</translation>
    </message>
    <message>
        <source>, eltolás %1</source>
        <translation>, shift %1</translation>
    </message>
    <message>
        <source>  összesen %1 hasonlítás</source>
        <translation>  %1 comparisons in all</translation>
    </message>
    <message>
        <source>Felső (KMP):</source>
        <translation>Upper (KMP):</translation>
    </message>
    <message>
        <source>Alsó (BM):</source>
        <translation>Lower (BM):</translation>
    </message>
    <message>
        <source>Ez a parancs már nem fut: az előző nem talált semmit.</source>
        <translation>This command does not run: the one before it found nothing.</translation>
    </message>
    <message>
        <source>✔ Jó: %1 hasonlítás.</source>
        <translation>✔ Right: %1 comparisons.</translation>
    </message>
    <message>
        <source>✘ Nem jó: %1 helyett %2 hasonlítás.</source>
        <translation>✘ Not right: %2 comparisons, not %1.</translation>
    </message>
    <message>
        <source>  … és további részek, a lista itt megszakad</source>
        <translation>  … and further parts, the list stops here</translation>
    </message>
    <message>
        <source>%1: KMP %2 / %3, BM %4 / %5</source>
        <translation>%1: KMP %2 / %3, BM %4 / %5</translation>
    </message>
    <message>
        <source>Pontszámok feladatonként (jó / összes):</source>
        <translation>Scores by kind (right / all):</translation>
    </message>
    <message>
        <source>Előrejelzés (eltolások)</source>
        <translation>Predicting (shifts)</translation>
    </message>
    <message>
        <source>Táblakitöltés (bejegyzések)</source>
        <translation>Filling in tables (entries)</translation>
    </message>
    <message>
        <source>Végrehajtás (lépések)</source>
        <translation>Performing (steps)</translation>
    </message>
    <message>
        <source>Számlálás (tippek)</source>
        <translation>Counting (guesses)</translation>
    </message>
    <message>
        <source>Bemenet építése: %1</source>
        <translation>Building inputs: %1</translation>
    </message>
    <message>
        <source>✘ Nem teljesült: a mért érték %1 = %2 − %3 (a felső keresés %2, az alsó %3 hasonlítása %4).</source>
        <translation>✘ Not met: the value measured is %1 = %2 − %3 (the upper search&apos;s %2 and the lower&apos;s %3 comparisons %4).</translation>
    </message>
    <message>
        <source>✘ Nem teljesült: a mért érték %1 = %2 − %3 (az alsó keresés %2, a felső %3 hasonlítása %4).</source>
        <translation>✘ Not met: the value measured is %1 = %2 − %3 (the lower search&apos;s %2 and the upper&apos;s %3 comparisons %4).</translation>
    </message>
</context>
<context>
    <name>szk::GyakorlasAblak</name>
    <message>
        <source>Gyakorlás – Szövegkeresések</source>
        <translation>Practice – Text Searches</translation>
    </message>
    <message>
        <source>Célok</source>
        <translation>Goals</translation>
    </message>
    <message>
        <source>Minta</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Szöveg</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>A főablakból</source>
        <translation>From the main window</translation>
    </message>
    <message>
        <source>A főablak mintája és felső szövege</source>
        <translation>The main window’s pattern and upper text</translation>
    </message>
    <message>
        <source>&amp;Ellenőrzés</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Mindkét keresés lefut a mintával és a szöveggel, láthatatlanul</source>
        <translation>Runs both searches on the pattern and the text, unseen</translation>
    </message>
    <message>
        <source>Hasonlítások illesztésenként</source>
        <translation>Comparisons by alignment</translation>
    </message>
    <message>
        <source>&amp;Nullázás</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>Minden cél pontszáma újra nulla</source>
        <translation>Sets every goal’s score to zero</translation>
    </message>
    <message>
        <source>Ö&amp;sszegzés másolása</source>
        <translation>C&amp;opy summary</translation>
    </message>
    <message>
        <source>Összegzés men&amp;tése…</source>
        <translation>Sa&amp;ve summary…</translation>
    </message>
    <message>
        <source>Célok:</source>
        <translation>Goals:</translation>
    </message>
    <message>
        <source>&amp;Minta:</source>
        <translation>&amp;Pattern:</translation>
    </message>
    <message>
        <source>S&amp;zöveg:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source> (%1/%2)</source>
        <translation> (%1/%2)</translation>
    </message>
    <message>
        <source>Teljesített célok: %1 / %2, ellenőrzések: %3</source>
        <translation>Goals met: %1 / %2, checks: %3</translation>
    </message>
    <message>
        <source>Szövegkeresések – gyakorlás</source>
        <translation>Text Searches – practice</translation>
    </message>
    <message>
        <source>%1. [%2] %3</source>
        <translation>%1. [%2] %3</translation>
    </message>
    <message>
        <source>   teljesült %1-szer %2 ellenőrzésből</source>
        <translation>   met %1 times in %2 checks</translation>
    </message>
    <message>
        <source>   utoljára: minta „%1”, szöveg „%2”</source>
        <translation>   last: pattern “%1”, text “%2”</translation>
    </message>
    <message>
        <source>Összegzés mentése</source>
        <translation>Save summary</translation>
    </message>
    <message>
        <source>gyakorlas.txt</source>
        <translation>practice.txt</translation>
    </message>
    <message>
        <source>Szövegfájl (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
    <message>
        <source>Az összegzés nem menthető (%1): %2</source>
        <translation>The summary cannot be saved (%1): %2</translation>
    </message>
    <message>
        <source>Pontszámok feladatonként</source>
        <translation>Scores by kind</translation>
    </message>
    <message>
        <source>Tan&amp;uló…</source>
        <translation>St&amp;udent…</translation>
    </message>
    <message>
        <source>A tanuló neve és azonosítója az eredményfájlban</source>
        <translation>The student&apos;s name and identifier in the result file</translation>
    </message>
    <message>
        <source>Eredmények ma&amp;ppája…</source>
        <translation>Results fol&amp;der…</translation>
    </message>
    <message>
        <source>Ahová az eredményfájl kerül (alapból a lecke mappája)</source>
        <translation>Where the result file goes (by default the lesson&apos;s folder)</translation>
    </message>
    <message>
        <source>Osztály &amp;eredményei…</source>
        <translation>Class r&amp;esults…</translation>
    </message>
    <message>
        <source>Egy mappa eredményfájljai egy táblázatban, a gyakori tévedésekkel</source>
        <translation>A folder&apos;s result files in one table, with the common mistakes</translation>
    </message>
</context>
<context>
    <name>szk::HoterkepReteg</name>
    <message>
        <source>%1 hasonlítás (%2 egyezés, %3 eltérés)</source>
        <extracomment>The hint of a character under the heat map: %1 comparisons read it, %2 of them equal, %3 different.</extracomment>
        <translation>%1 comparisons (%2 equal, %3 different)</translation>
    </message>
    <message>
        <source>szövegen kívül: %1</source>
        <translation>outside the text: %1</translation>
    </message>
</context>
<context>
    <name>szk::Hoterkepezo</name>
    <message>
        <source>Hőtérkép</source>
        <translation>Heat map</translation>
    </message>
    <message>
        <source>A szöveg minden karaktere aszerint színezve, hány számolt hasonlítás olvasta a legutóbbi „Keress!” óta; világos: egy, sötét: a legtöbb</source>
        <translation>Every character of the text tinted by how many counted comparisons read it since the last “Search!”; light: one, dark: the most</translation>
    </message>
    <message>
        <source>A felső mező hőtérképe</source>
        <translation>The upper pane&apos;s heat map</translation>
    </message>
    <message>
        <source>Az alsó mező hőtérképe</source>
        <translation>The lower pane&apos;s heat map</translation>
    </message>
</context>
<context>
    <name>szk::IllesztesModell</name>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>eltérés</source>
        <translation>mismatch</translation>
    </message>
    <message>
        <source>találat</source>
        <translation>match</translation>
    </message>
    <message>
        <source>átlépés</source>
        <translation>skip</translation>
    </message>
    <message>
        <source>Hasonlítások: amennyivel az illesztés a számlálót növelte</source>
        <translation>Comparisons: how much the alignment added to the counter</translation>
    </message>
    <message>
        <source>Hasonlítások: amennyivel az illesztés a számlálót növelte; a felső keresés illesztésenként egyet a ciklus záró vizsgálatáért is számol, ezért egy találat m + 1</source>
        <translation>Comparisons: how much the alignment added to the counter. The upper search also counts one for the loop&apos;s closing test in every alignment, so a match counts m + 1</translation>
    </message>
    <message>
        <source>m + 1 = %1: %2 egyezés, és egy a ciklus záró vizsgálatáért, amelyet a felső keresés illesztésenként egyszer számol</source>
        <translation>m + 1 = %1: %2 matches, plus one for the loop&apos;s closing test, which the upper search counts once per alignment</translation>
    </message>
    <message>
        <source>%1 (m + 1)</source>
        <translation>%1 (m + 1)</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Kezdet</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hasonl.</source>
        <translation>Comp.</translation>
    </message>
    <message>
        <source>Eredmény</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Eltolás</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>alap</source>
        <translation>start</translation>
    </message>
    <message>
        <source>P[%1] = %2</source>
        <translation>P[%1] = %2</translation>
    </message>
    <message>
        <source>= %1</source>
        <translation>= %1</translation>
    </message>
    <message>
        <source>m = %1</source>
        <translation>m = %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>i = %1</source>
        <translation>i = %1</translation>
    </message>
</context>
<context>
    <name>szk::IllesztesNezet</name>
    <message>
        <source>Illesztés</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Nincs illesztés.</source>
        <translation>No alignment.</translation>
    </message>
    <message>
        <source>Szöveg: %1. Minta: %2. Jelek: %3.</source>
        <translation>Text: %1. Pattern: %2. Marks: %3.</translation>
    </message>
    <message>
        <source>Vastag keretben, mert kizárja a kihagyott illesztéseket: %1.</source>
        <translation>Framed thick, as it rules out the alignments passed over: %1.</translation>
    </message>
</context>
<context>
    <name>szk::Kerdezo</name>
    <message>
        <source>Kérdés</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Válasz: a szöveg hányadik karaktere</source>
        <translation>Answer: the number of the text character</translation>
    </message>
    <message>
        <source>Kattintson a szövegben a karakterre, vagy írja be a sorszámát</source>
        <translation>Click the character in the text, or type its number</translation>
    </message>
    <message>
        <source>Vál&amp;asz</source>
        <translation>&amp;Answer</translation>
    </message>
    <message>
        <source>Nem tudom</source>
        <translation>Don&apos;t know</translation>
    </message>
    <message>
        <source>Visszajelzés</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Pontszám</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>mindig</source>
        <translation>always</translation>
    </message>
    <message>
        <source>minden 2.</source>
        <translation>every 2nd</translation>
    </message>
    <message>
        <source>minden 3.</source>
        <translation>every 3rd</translation>
    </message>
    <message>
        <source>Hányadik eltolásnál kérdezzen</source>
        <translation>At which shifts to ask</translation>
    </message>
    <message>
        <source>Kérdések gyakorisága</source>
        <translation>How often to ask</translation>
    </message>
    <message>
        <source>Nullázás</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>A pontszám újrakezdése</source>
        <translation>Starts the score again</translation>
    </message>
    <message>
        <source>Jó válasz!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Nem jó: a helyes válasz a %1. karakter.</source>
        <translation>Not quite: the right answer is character %1.</translation>
    </message>
    <message>
        <source>A helyes válasz a %1. karakter.</source>
        <translation>The right answer is character %1.</translation>
    </message>
    <message>
        <source>(Nem számít: közben új keresés indult.)</source>
        <translation>(Not counted: a new search started meanwhile.)</translation>
    </message>
    <message>
        <source>Kérdés a következő eltolásnál.</source>
        <translation>A question comes at the next shift.</translation>
    </message>
    <message>
        <source>KMP: Hová kerül a minta eleje?</source>
        <translation>KMP: Where will the pattern begin?</translation>
    </message>
    <message>
        <source>BM: Hol folytatódik a keresés?</source>
        <translation>BM: Which character is read next?</translation>
    </message>
    <message>
        <source>T&amp;ovább</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>KMP – Jó válasz: %1 / %2
BM – Jó válasz: %3 / %4</source>
        <translation>KMP: %1 of %2 right
BM: %3 of %4 right</translation>
    </message>
    <message>
        <source>BM-átlépés</source>
        <translation>BM skips</translation>
    </message>
    <message>
        <source>Az alsó keresés az átlépéseinél is kérdez, nem csak az eltolásainál</source>
        <translation>The lower search also asks at its skips, not only at its shifts</translation>
    </message>
    <message>
        <source>Nem jó: a helyes válasz az %1. karakter.</source>
        <translation>Not quite: the right answer is character %1.</translation>
    </message>
    <message>
        <source>A helyes válasz az %1. karakter.</source>
        <translation>The right answer is character %1.</translation>
    </message>
    <message>
        <source>(✗: az Ön válasza, ✓: a helyes hely.)</source>
        <translation>(✗: your answer, ✓: the right place.)</translation>
    </message>
    <message>
        <source>Tábla</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Keress! előtt a tábla minden bejegyzését Önnek kell megadnia</source>
        <translation>Before each Search!, you give every entry of the table</translation>
    </message>
    <message>
        <source>Táblakitöltés – KMP: %1 / %2, BM: %3 / %4</source>
        <translation>Table entries – KMP: %1 of %2 right, BM: %3 of %4 right</translation>
    </message>
    <message>
        <source>Nem jó: %1.</source>
        <translation>Not quite: %1.</translation>
    </message>
    <message>
        <source>Tábla: %1 / %2 jó</source>
        <translation>Table: %1 of %2 right</translation>
    </message>
    <message>
        <source>A kérdés elmaradt: a szöveg megváltozott.</source>
        <translation>The question was dropped: the text changed.</translation>
    </message>
</context>
<context>
    <name>szk::Kereses</name>
    <message>
        <source>A hasonlításszám túl nagy lett, a keresés leállt.</source>
        <translation>The comparison count grew too large; the search stopped.</translation>
    </message>
    <message>
        <source>A keresési pozíció túl nagy lett, a keresés leállt.</source>
        <translation>The search position grew too large; the search stopped.</translation>
    </message>
    <message>
        <source>A minta legfeljebb 32767 karakter hosszú lehet.</source>
        <translation>The pattern can be at most 32767 characters long.</translation>
    </message>
    <message>
        <source>A szöveg túl hosszú a kereséshez.</source>
        <translation>The text is too long to search.</translation>
    </message>
    <message>
        <source>A mintahosszak 1 és 100 közé eső, növekvő tartományt adjanak.</source>
        <translation>The pattern lengths must be a rising range between 1 and 100.</translation>
    </message>
    <message>
        <source>A hosszanként vágott minták száma 1 és 10000 között lehet.</source>
        <translation>The number of patterns per length must be between 1 and 10000.</translation>
    </message>
</context>
<context>
    <name>szk::KiserletAblak</name>
    <message>
        <source>Kísérlet – Szövegkeresések</source>
        <translation>Experiment – Text Searches</translation>
    </message>
    <message>
        <source>&amp;Indítás</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>&amp;Mégse</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Hasonlítások szövegkarakterenként</source>
        <translation>Comparisons per text character</translation>
    </message>
    <message>
        <source>Mintahossz</source>
        <translation>Pattern length</translation>
    </message>
    <message>
        <source>Minták</source>
        <translation>Patterns</translation>
    </message>
    <message>
        <source>KMP
átlag</source>
        <translation>KMP
mean</translation>
    </message>
    <message>
        <source>KMP
legkisebb</source>
        <translation>KMP
min</translation>
    </message>
    <message>
        <source>KMP
legnagyobb</source>
        <translation>KMP
max</translation>
    </message>
    <message>
        <source>BM
átlag</source>
        <translation>BM
mean</translation>
    </message>
    <message>
        <source>BM
legkisebb</source>
        <translation>BM
min</translation>
    </message>
    <message>
        <source>BM
legnagyobb</source>
        <translation>BM
max</translation>
    </message>
    <message>
        <source>&amp;CSV mentése…</source>
        <translation>Save &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;PNG mentése…</source>
        <translation>Save &amp;PNG…</translation>
    </message>
    <message>
        <source>&amp;SVG mentése…</source>
        <translation>Save S&amp;VG…</translation>
    </message>
    <message>
        <source>Minta&amp;hossz:</source>
        <translation>Pattern &amp;length:</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Minták hossza&amp;nként:</source>
        <translation>Patterns per le&amp;ngth:</translation>
    </message>
    <message>
        <source>M&amp;ag:</source>
        <translation>S&amp;eed:</translation>
    </message>
    <message>
        <source>A legrövidebb kivágott minta hossza</source>
        <translation>The length of the shortest pattern cut out</translation>
    </message>
    <message>
        <source>A leghosszabb kivágott minta hossza (legfeljebb 100)</source>
        <translation>The length of the longest pattern cut out (at most 100)</translation>
    </message>
    <message>
        <source>Ennyi mintát vág ki hosszanként a szöveg véletlen helyeiről</source>
        <translation>How many patterns of each length are cut out of the text at random places</translation>
    </message>
    <message>
        <source>A véletlen kezdőértéke: ugyanaz a mag ugyanazokat a mintákat vágja ki</source>
        <translation>The random seed: the same seed cuts out the same patterns</translation>
    </message>
    <message>
        <source>Mindkét keresést lefuttatja a felső szöveg minden kivágott mintájára</source>
        <translation>Runs both searches for every pattern cut out of the upper text</translation>
    </message>
    <message>
        <source>Leállítja a futó kísérletet</source>
        <translation>Stops the running experiment</translation>
    </message>
    <message>
        <source>A minták számai CSV-fájlba, a nyomkövető kiserlet parancsának alakjában</source>
        <translation>The patterns&apos; numbers into a CSV file, in the form of the trace tool&apos;s kiserlet command</translation>
    </message>
    <message>
        <source>Legrövidebb mintahossz</source>
        <translation>Shortest pattern length</translation>
    </message>
    <message>
        <source>Leghosszabb mintahossz</source>
        <translation>Longest pattern length</translation>
    </message>
    <message>
        <source>Minták hosszanként</source>
        <translation>Patterns per length</translation>
    </message>
    <message>
        <source>Mag</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Haladás</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Állapot</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Grafikon</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Számok</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>CSV-fájl (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>PNG-kép (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-rajz (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>A mag 0 és 18446744073709551615 közötti egész szám legyen.</source>
        <translation>The seed must be a whole number from 0 to 18446744073709551615.</translation>
    </message>
    <message>
        <source>Fut…</source>
        <translation>Running…</translation>
    </message>
    <message>
        <source>%1 / %2 minta kész</source>
        <translation>%1 / %2 patterns done</translation>
    </message>
    <message>
        <source>Hiba: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message numerus="yes">
        <source>Megszakítva: %n minta kész.</source>
        <translation>
            <numerusform>Cancelled: %n pattern done.</numerusform>
            <numerusform>Cancelled: %n patterns done.</numerusform>
        </translation>
    </message>
    <message>
        <source>A(z) %1 hosszú minta kimaradt: a szöveg rövidebb.</source>
        <translation>Length %1 was left out: the text is shorter.</translation>
    </message>
    <message>
        <source>A(z) %1–%2 hosszú minták kimaradtak: a szöveg rövidebb.</source>
        <translation>Lengths %1–%2 were left out: the text is shorter.</translation>
    </message>
    <message>
        <source>Hasonlítás / szövegkarakter</source>
        <translation>Comparisons / text character</translation>
    </message>
    <message>
        <source>%1 (legkisebb–legnagyobb)</source>
        <translation>%1 (min–max)</translation>
    </message>
    <message>
        <source>%1 (átlag)</source>
        <translation>%1 (mean)</translation>
    </message>
    <message>
        <source>Mentés</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>A mentés sikertelen: %1</source>
        <translation>Saving failed: %1</translation>
    </message>
    <message>
        <source>Kész: %1, %2.</source>
        <extracomment>%1 the patterns, %2 the text characters, each counted.</extracomment>
        <translation>Done: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n minta</source>
        <translation>
            <numerusform>%n pattern</numerusform>
            <numerusform>%n patterns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n szövegkarakter</source>
        <translation>
            <numerusform>%n text character</numerusform>
            <numerusform>%n text characters</numerusform>
        </translation>
    </message>
    <message>
        <source>Minden illesztést balról jobbra hasonlít, eltérésnél eggyel továbblép</source>
        <translation>Compares every alignment left to right and moves on by one at a mismatch</translation>
    </message>
    <message>
        <source>A tankönyvi Knuth–Morris–Pratt: balról jobbra hasonlít, eltérésnél a prefixfüggvény szerint folytatja, a szövegben sosem lép vissza</source>
        <translation>The textbook Knuth–Morris–Pratt: compares left to right, goes on by the prefix function at a mismatch and never steps back in the text</translation>
    </message>
    <message>
        <source>Jobbról balra hasonlít, és az illesztés utolsó karaktere szerint ugrik</source>
        <translation>Compares right to left and shifts by the last text character under the pattern</translation>
    </message>
    <message>
        <source>Boyer–Moore a rossz karakter és az erős jó szuffixum szabályával</source>
        <translation>Boyer–Moore with the bad-character and the strong good-suffix rules</translation>
    </message>
    <message>
        <source>Tankönyvi változatok:</source>
        <translation>Textbook variants:</translation>
    </message>
    <message>
        <source>Naiv</source>
        <translation>Naive</translation>
    </message>
    <message>
        <source>Tankönyvi KMP</source>
        <translation>Textbook KMP</translation>
    </message>
    <message>
        <source>Horspool</source>
        <translation>Horspool</translation>
    </message>
    <message>
        <source>Teljes BM</source>
        <translation>Full BM</translation>
    </message>
    <message>
        <source>%1
átlag</source>
        <translation>%1
mean</translation>
    </message>
    <message>
        <source>%1
legkisebb</source>
        <translation>%1
min</translation>
    </message>
    <message>
        <source>%1
legnagyobb</source>
        <translation>%1
max</translation>
    </message>
    <message>
        <source>A felső szöveg</source>
        <translation>The upper text</translation>
    </message>
    <message>
        <source>Véletlen szövegek (2–64 betű)</source>
        <translation>Random texts (2–64 letters)</translation>
    </message>
    <message>
        <source>egyesével, a tartományban</source>
        <translation>one by one, in the range</translation>
    </message>
    <message>
        <source>duplázva: 2, 4 … 256</source>
        <translation>doubling: 2, 4 … 256</translation>
    </message>
    <message>
        <source>Mintahossz szerint</source>
        <translation>By pattern length</translation>
    </message>
    <message>
        <source>Ábécéméret szerint</source>
        <translation>By alphabet size</translation>
    </message>
    <message>
        <source>S&amp;zövegek:</source>
        <translation>Te&amp;xts:</translation>
    </message>
    <message>
        <source>H&amp;osszak:</source>
        <translation>Len&amp;gths:</translation>
    </message>
    <message>
        <source>&amp;Vízszintesen:</source>
        <translation>Acr&amp;oss:</translation>
    </message>
    <message>
        <source>Gra&amp;fikon</source>
        <translation>C&amp;hart</translation>
    </message>
    <message>
        <source>A futás &amp;képe</source>
        <translation>P&amp;icture of a run</translation>
    </message>
    <message>
        <source>A mintahosszak a tartományból egyesével, vagy 2, 4, 8 … 256</source>
        <translation>The pattern lengths one by one from the range, or 2, 4, 8 … 256</translation>
    </message>
    <message>
        <source>Vízszintesen a mintahossz egy szövegre, vagy az ábécé mérete egy mintahosszra</source>
        <translation>Across: the pattern length for one text, or the alphabet&apos;s size for one pattern length</translation>
    </message>
    <message>
        <source>A grafikon szövege, illetve mintahossza</source>
        <translation>The chart&apos;s text, or its pattern length</translation>
    </message>
    <message>
        <source>A grafikon vagy a futás képe PNG-képként</source>
        <translation>The chart or the picture of a run as a PNG image</translation>
    </message>
    <message>
        <source>A grafikon vagy a futás képe SVG-rajzként</source>
        <translation>The chart or the picture of a run as an SVG drawing</translation>
    </message>
    <message>
        <source>Szövegek</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Vízszintesen</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>Választott szöveg vagy mintahossz</source>
        <translation>Chosen text or pattern length</translation>
    </message>
    <message>
        <source>Mintahosszak</source>
        <translation>Pattern lengths</translation>
    </message>
    <message numerus="yes">
        <source>%n szöveg.</source>
        <translation>
            <numerusform>%n text.</numerusform>
            <numerusform>%n texts.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ábécéméret</source>
        <translation>Alphabet size</translation>
    </message>
    <message>
        <source>Véletlen, %1 betű (mag: %2)</source>
        <translation>Random, %1 letters (seed: %2)</translation>
    </message>
    <message>
        <source>%1 hosszú minta</source>
        <translation>pattern length %1</translation>
    </message>
    <message>
        <source>Ábécéméret (betű)</source>
        <translation>Alphabet size (letters)</translation>
    </message>
    <message>
        <source>A példák magyar szövegei</source>
        <translation>The examples&apos; Hungarian texts</translation>
    </message>
    <message>
        <source>Min fut a kísérlet: a felső szövegen, hat véletlen szövegen (2, 4 … 64 betűs ábécé, 100 000 karakter, a mag szerint), vagy a beépített példák hosszabb magyar szövegein</source>
        <translation>What the experiment runs on: the upper text, six random texts (alphabets of 2, 4 … 64 letters, 100,000 characters, from the seed), or the built-in examples&apos; longer Hungarian texts</translation>
    </message>
    <message>
        <source>%1, %2 karakter · mintahossz: %3 · %4 hosszanként, összesen %5 · mag: %6</source>
        <extracomment>%1 the text&apos;s name, %2 its length, %3 the pattern lengths, %4 the patterns per length (&quot;20 minta&quot;), %5 the patterns of the chart, %6 the seed.</extracomment>
        <translation>%1, %2 characters · pattern lengths: %3 · %4 per length, %5 in all · seed: %6</translation>
    </message>
    <message>
        <source> (megszakítva)</source>
        <translation> (cancelled)</translation>
    </message>
    <message>
        <source>Versen&amp;y</source>
        <translation>R&amp;ace</translation>
    </message>
</context>
<context>
    <name>szk::KiserletModul</name>
    <message>
        <source>A kísérlet ablaka nem nyitható meg: a modulja nincs meg (%1).</source>
        <translation>The experiment window cannot be opened: its module is missing (%1).</translation>
    </message>
    <message>
        <source>A kísérlet ablaka nem nyitható meg: a modulja (%1) nem tölthető be. %2</source>
        <extracomment>%1 the module&apos;s file, %2 the reason as the system gives it.</extracomment>
        <translation>The experiment window cannot be opened: its module (%1) cannot be loaded. %2</translation>
    </message>
    <message>
        <source>A kísérlet ablaka nem nyitható meg: a(z) %1 nem a program kísérletmodulja.</source>
        <translation>The experiment window cannot be opened: %1 is not the program&apos;s experiment module.</translation>
    </message>
</context>
<context>
    <name>szk::KodNezet</name>
    <message>
        <source>Pszeudokód</source>
        <translation>Pseudocode</translation>
    </message>
</context>
<context>
    <name>szk::Lecke</name>
    <message>
        <source>A lecke nem nyitható meg (%1): %2</source>
        <translation>The lesson cannot be opened (%1): %2</translation>
    </message>
    <message>
        <source>a „%1” értéke %2 és %3 közötti egész szám legyen, nem %4</source>
        <translation>the value of “%1” must be a whole number from %2 to %3, not %4</translation>
    </message>
    <message>
        <source>a „%1” értéke nem szöveg, hanem %2</source>
        <translation>the value of “%1” is not a text but %2</translation>
    </message>
    <message>
        <source>a „%1” %2. karaktere (U+%3) nincs meg a Windows-1250 kódlapon</source>
        <translation>character %2 of “%1” (U+%3) is not in the Windows-1250 code page</translation>
    </message>
    <message>
        <source>a „%1” túl hosszú: %2 karakter, legfeljebb %3 lehet</source>
        <translation>“%1” is too long: %2 characters, at most %3 are allowed</translation>
    </message>
    <message>
        <source>nem JSON (%1. sor, %2. oszlop): %3</source>
        <translation>not JSON (line %1, column %2): %3</translation>
    </message>
    <message>
        <source>nem egy JSON-objektum</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>hiányzik belőle a „%1” kulcs, a formátum változata</source>
        <translation>the key “%1”, the format’s version, is missing</translation>
    </message>
    <message>
        <source>a „%1” értéke pozitív egész szám legyen, nem %2</source>
        <translation>the value of “%1” must be a positive whole number, not %2</translation>
    </message>
    <message>
        <source>a lecke formátumának %1. változata újabb, mint amit ez a program olvas (legfeljebb %2.)</source>
        <translation>version %1 of the lesson format is newer than this program reads (at most %2)</translation>
    </message>
    <message>
        <source>nem közönséges fájl, hanem cső, eszköz vagy foglalat</source>
        <translation>not a regular file but a pipe, a device or a socket</translation>
    </message>
    <message>
        <source>a fájl nem olvasható</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>a fájl túl nagy, legfeljebb %1 MiB lehet</source>
        <translation>the file is too large, at most %1 MiB is allowed</translation>
    </message>
    <message>
        <source>A lecke nem menthető (%1): %2</source>
        <translation>The lesson cannot be saved (%1): %2</translation>
    </message>
    <message>
        <source>túl nagy: egy szöveg legfeljebb %1 MiB, a leckefájl legfeljebb %2 MiB lehet</source>
        <translation>too large: a text may be at most %1 MiB, a lesson file at most %2 MiB</translation>
    </message>
    <message>
        <source>a „celok” értéke a célok tömbje legyen</source>
        <translation>the value of “celok” must be an array of goals</translation>
    </message>
    <message>
        <source>a „celok” %1. eleme nem objektum</source>
        <translation>item %1 of “celok” is not an object</translation>
    </message>
    <message>
        <source>a „celok” %1. elemének mintájában olyan karakter van, amely nincs meg a Windows-1250 kódlapon</source>
        <translation>the pattern of item %1 of “celok” has a character that Windows-1250 lacks</translation>
    </message>
    <message>
        <source>a „celok” %1. elemében a „%2” értéke nem szöveg és nem egész szám</source>
        <translation>in item %1 of “celok”, the value of “%2” is neither text nor a whole number</translation>
    </message>
    <message>
        <source>a „celok” %1. eleméből hiányzik ez a kulcs: „%2”</source>
        <translation>item %1 of “celok” lacks the key “%2”</translation>
    </message>
    <message>
        <source>a „celok” %1. elemében ismeretlen kulcs: „%2”</source>
        <translation>item %1 of “celok” has an unknown key: “%2”</translation>
    </message>
    <message>
        <source>a „celok” %1. elemében a „%2” értéke nem megfelelő: „%3”</source>
        <translation>in item %1 of “celok”, “%3” is no value for “%2”</translation>
    </message>
    <message>
        <source>a „celok” között két cél azonosítója is „%1”</source>
        <translation>two goals of “celok” have the id “%1”</translation>
    </message>
    <message>
        <source>a fájl olvasás közben megváltozott, vagy nem annyi bájt olvasható ki belőle, amekkora</source>
        <translation>the file changed while it was read, or holds another number of bytes than its size says</translation>
    </message>
    <message>
        <source>a „diak” %1. diájában %2</source>
        <translation>slide %1 of “diak”: %2</translation>
    </message>
    <message>
        <source>a „%1” értéke legalább %2 egész szám legyen, nem %3</source>
        <translation>“%1” must be a whole number of at least %2, not %3</translation>
    </message>
    <message>
        <source>a „kerdes” értéke nem objektum, hanem %1</source>
        <translation>“kerdes” is no object but %1</translation>
    </message>
    <message>
        <source>a kérdés „fajta” értéke „szam”, „hely” vagy „valasztas” legyen, nem %1</source>
        <translation>the question&apos;s “fajta” must be “szam”, “hely” or “valasztas”, not %1</translation>
    </message>
    <message>
        <source>a kérdésből hiányzik a „fajta”</source>
        <translation>the question has no “fajta”</translation>
    </message>
    <message>
        <source>a kérdés „lehetosegek” értéke legalább két szöveg tömbje legyen</source>
        <translation>the question&apos;s “lehetosegek” must be an array of at least two texts</translation>
    </message>
    <message>
        <source>a kérdésből hiányzik a „valasz”</source>
        <translation>the question has no “valasz”</translation>
    </message>
    <message>
        <source>a kérdés „valasz” értéke nem megfelelő: %1</source>
        <translation>the question&apos;s “valasz” does not fit: %1</translation>
    </message>
    <message>
        <source>a „kereses” értéke „kmp” vagy „bm” legyen, nem %1</source>
        <translation>“kereses” must be “kmp” or “bm”, not %1</translation>
    </message>
    <message>
        <source>az „amig” értéke „lepes”, „atlepes”, „eltolas” vagy „vege” legyen, nem %1</source>
        <translation>“amig” must be “lepes”, “atlepes”, “eltolas” or “vege”, not %1</translation>
    </message>
    <message>
        <source>az „atlepes” csak az alsó („bm”) keresésnél állhat: a felső nem lép át</source>
        <translation>“atlepes” is for the lower (“bm”) search only: the upper one never skips</translation>
    </message>
    <message>
        <source>a „%1” értéke true vagy false legyen, nem %2</source>
        <translation>“%1” must be true or false, not %2</translation>
    </message>
    <message>
        <source>a „diak” értéke a diák tömbje legyen</source>
        <translation>“diak” must be the array of the slides</translation>
    </message>
    <message>
        <source>nem objektum áll, hanem %1</source>
        <translation>there is no object but %1</translation>
    </message>
</context>
<context>
    <name>szk::Magyarazat</name>
    <message>
        <source>a szövegen kívül</source>
        <translation>outside the text</translation>
    </message>
    <message>
        <source>k := PozKMP; talált := hamis</source>
        <translation>k := PozKMP; found := false</translation>
    </message>
    <message>
        <source>amíg k ≤ n − m + 1 és nem talált:</source>
        <translation>while k ≤ n − m + 1 and not found:</translation>
    </message>
    <message>
        <source>  j := m; h := 0; kijelöl S[k+m−1]</source>
        <translation>  j := m; h := 0; select S[k+m−1]</translation>
    </message>
    <message>
        <source>  amíg j ≥ 1 és P[j] = S[k+j−1−h]:</source>
        <translation>  while j ≥ 1 and P[j] = S[k+j−1−h]:</translation>
    </message>
    <message>
        <source>    HasDbKMP += 1; kijelöl S[k+j−1−h .. k+m−1]</source>
        <translation>    HasDbKMP += 1; select S[k+j−1−h .. k+m−1]</translation>
    </message>
    <message>
        <source>    j := j − 1</source>
        <translation>    j := j − 1</translation>
    </message>
    <message>
        <source>    ha j ≥ 1 és h = 0 és S[k+j−3 .. k+j−1] = - CR LF:</source>
        <translation>    if j ≥ 1 and h = 0 and S[k+j−3 .. k+j−1] = - CR LF:</translation>
    </message>
    <message>
        <source>      h := 3</source>
        <translation>      h := 3</translation>
    </message>
    <message>
        <source>  HasDbKMP += 1</source>
        <translation>  HasDbKMP += 1</translation>
    </message>
    <message>
        <source>  ha j = 0: talált := igaz</source>
        <translation>  if j = 0: found := true</translation>
    </message>
    <message>
        <source>  különben: k := k + max(1, KMPTabla[j])</source>
        <translation>  else: k := k + max(1, KMPTabla[j])</translation>
    </message>
    <message>
        <source>ha talált: kijelöl S[k−h .. k+m−1]</source>
        <translation>if found: select S[k−h .. k+m−1]</translation>
    </message>
    <message>
        <source>különben: kurzor a szöveg után</source>
        <translation>else: caret after the text</translation>
    </message>
    <message>
        <source>PozKMP := k + 1</source>
        <translation>PozKMP := k + 1</translation>
    </message>
    <message>
        <source>k := PozBM; talált := hamis; átlép(k)</source>
        <translation>k := PozBM; found := false; skip(k)</translation>
    </message>
    <message>
        <source>amíg k ≤ n és nem talált:</source>
        <translation>while k ≤ n and not found:</translation>
    </message>
    <message>
        <source>  e := k; j := m; h := 0</source>
        <translation>  e := k; j := m; h := 0</translation>
    </message>
    <message>
        <source>  talált := P[j] = S[k]; HasDbBM += 1; kijelöl S[k]</source>
        <translation>  found := P[j] = S[k]; HasDbBM += 1; select S[k]</translation>
    </message>
    <message>
        <source>  amíg j &gt; 1 és talált:</source>
        <translation>  while j &gt; 1 and found:</translation>
    </message>
    <message>
        <source>    j := j − 1; k := k − 1</source>
        <translation>    j := j − 1; k := k − 1</translation>
    </message>
    <message>
        <source>    ha h = 0 és S[k−2 .. k] = - CR LF: h := 3</source>
        <translation>    if h = 0 and S[k−2 .. k] = - CR LF: h := 3</translation>
    </message>
    <message>
        <source>    talált := P[j] = S[k−h]; HasDbBM += 1; kijelöl</source>
        <translation>    found := P[j] = S[k−h]; HasDbBM += 1; select</translation>
    </message>
    <message>
        <source>  ha nem talált:</source>
        <translation>  if not found:</translation>
    </message>
    <message>
        <source>    c := BMTabla[S[k−h]] (a szövegen kívül: m)</source>
        <translation>    c := BMTabla[S[k−h]] (outside the text: m)</translation>
    </message>
    <message>
        <source>    ha c &gt; m − j + 1: k := max(k − h + c, e + 1)</source>
        <translation>    if c &gt; m − j + 1: k := max(k − h + c, e + 1)</translation>
    </message>
    <message>
        <source>    különben: k := k + m − j + 1</source>
        <translation>    else: k := k + m − j + 1</translation>
    </message>
    <message>
        <source>    átlép(k)</source>
        <translation>    skip(k)</translation>
    </message>
    <message>
        <source>PozBM := k + m</source>
        <translation>PozBM := k + m</translation>
    </message>
    <message>
        <source>átlép(k): amíg k ≤ n és BMTabla[S[k]] ≠ 0:</source>
        <translation>skip(k): while k ≤ n and BMTabla[S[k]] ≠ 0:</translation>
    </message>
    <message>
        <source>  HasDbBM += 1; kijelöl S[k]; k := k + BMTabla[S[k]]</source>
        <translation>  HasDbBM += 1; select S[k]; k := k + BMTabla[S[k]]</translation>
    </message>
    <message>
        <source>k = %1, j = %2, h = %3, HasDbKMP = %4</source>
        <translation>k = %1, j = %2, h = %3, HasDbKMP = %4</translation>
    </message>
    <message>
        <source>k = %1, j = –, h = –, e = –, c = %2, HasDbBM = %3</source>
        <translation>k = %1, j = –, h = –, e = –, c = %2, HasDbBM = %3</translation>
    </message>
    <message>
        <source>k = %1, j = %2, h = %3, e = %4, c = %5, HasDbBM = %6</source>
        <translation>k = %1, j = %2, h = %3, e = %4, c = %5, HasDbBM = %6</translation>
    </message>
    <message>
        <source>Új illesztés a szöveg %1. helyétől: a minta utolsó karaktere a szöveg %2. karaktere (%3) alá kerül, innen hasonlít jobbról balra.</source>
        <translation>New alignment from text position %1: the pattern&apos;s last character comes under text character %2 (%3); from there the comparison goes from right to left.</translation>
    </message>
    <message>
        <source>A minta %1. karaktere (%2) egyezik a szöveg %3. karakterével.</source>
        <translation>Pattern character %1 (%2) matches text character %3.</translation>
    </message>
    <message>
        <source>A minta %1. karaktere (%2) egyezik a szöveg %3. karakterével: a teljes minta illeszkedik. Az illesztés m + 1 = %4 hasonlításnak számít: %5 egyezés, és egy a ciklus záró vizsgálatáért, amelyet a keresés illesztésenként egyszer számol.</source>
        <translation>Pattern character %1 (%2) matches text character %3: the whole pattern matches. This alignment counts as m + 1 = %4 comparisons: %5 matches, plus one for the loop&apos;s closing test, which the search counts once per alignment.</translation>
    </message>
    <message>
        <source>Ez egy újabb kötőjeles sorvég LF-je: illesztésenként csak egy sortörést hidal át a keresés, ezért ezt az LF-et is a mintához hasonlítja.</source>
        <translation>This is the LF of another hyphenated line break: the search bridges only one break per alignment, so it compares this LF with the pattern like any other character.</translation>
    </message>
    <message>
        <source>A minta %1. karaktere (%2) a szöveg eleje elé esne: ott nincs karakter, ez eltérés.</source>
        <translation>Pattern character %1 (%2) would fall before the start of the text: there is no character there, so this is a mismatch.</translation>
    </message>
    <message>
        <source>A minta %1. karaktere (%2) eltér a szöveg %3. karakterétől (%4).</source>
        <translation>Pattern character %1 (%2) differs from text character %3 (%4).</translation>
    </message>
    <message>
        <source>A szöveg %1. karakterét (%2) vizsgálja, ez egy hasonlításnak számít. A karakter nincs a mintában (BMTabla[%2] = m = %3), így egyetlen rá eső illesztés sem illeszkedhet: a keresés %4 továbblép, a minta első karaktere a karakter utáni helyre kerül.</source>
        <translation>The search examines text character %1 (%2), which counts as one comparison. The character does not occur in the pattern (BMTabla[%2] = m = %3), so no alignment that covers it can match: the search moves on by %4, placing the pattern&apos;s first character just after it.</translation>
    </message>
    <message>
        <source>A szöveg %1. karakterét (%2) vizsgálja, ez egy hasonlításnak számít. BMTabla[%2] = %3, nem 0, tehát a minta nem végződhet itt: a karakter jobb szélső előfordulása a minta %5. helyén van, és a keresés %4 továbblép, hogy éppen az kerüljön fölé.</source>
        <translation>The search examines text character %1 (%2), which counts as one comparison. BMTabla[%2] = %3, not 0, so the pattern cannot end here: the character&apos;s rightmost occurrence in the pattern is at position %5, and the search moves on by %4 to bring that occurrence over it.</translation>
    </message>
    <message>
        <source>Kötőjeles sorvég a %1–%2. helyen: a hasonlítás átugorja.</source>
        <translation>A hyphenated line end at positions %1–%2: the comparison skips it.</translation>
    </message>
    <message>
        <source>Kötőjeles sorvég az %1–%2. helyen: a hasonlítás átugorja.</source>
        <translation>A hyphenated line end at positions %1–%2: the comparison skips it.</translation>
    </message>
    <message>
        <source>Eltérés a minta %1. helyén: KMPTabla[%1] = %2, a minta mégis %3 jobbra kerül: legalább 1-gyel mindig továbblép.</source>
        <translation>Mismatch at pattern position %1: KMPTabla[%1] = %2, yet the pattern moves right by %3: it always moves on by at least 1.</translation>
    </message>
    <message>
        <source>Eltérés a minta %1. helyén: KMPTabla[%1] = %2, a minta %3 jobbra kerül.</source>
        <translation>Mismatch at pattern position %1: KMPTabla[%1] = %2, the pattern moves right by %3.</translation>
    </message>
    <message>
        <source>Eltérés a szöveg előtt</source>
        <translation>Mismatch before the text</translation>
    </message>
    <message>
        <source>Eltérés a szöveg %1. karakterénél (%2)</source>
        <translation>Mismatch at text character %1 (%2)</translation>
    </message>
    <message>
        <source>a szövegen kívüli hely bejegyzése %1</source>
        <translation>the entry for a place outside the text is %1</translation>
    </message>
    <message>
        <source>BMTabla[%1] = %2</source>
        <translation>BMTabla[%1] = %2</translation>
    </message>
    <message>
        <source>%1: %2 &gt; m − j + 1 = %3, de k − h + c = %4 nem jutna túl az illesztés végén (%5), ezért az új vég e + 1 = %6: a minta %7 jobbra kerül.</source>
        <translation>%1: %2 &gt; m − j + 1 = %3, but k − h + c = %4 would not get past the alignment&apos;s end (%5), so the new end is e + 1 = %6: the pattern moves right by %7.</translation>
    </message>
    <message>
        <source>%1: %2 &gt; m − j + 1 = %3, így az illesztés új vége k − h + c = %4: a minta %5 jobbra kerül.</source>
        <translation>%1: %2 &gt; m − j + 1 = %3, so the alignment&apos;s new end is k − h + c = %4: the pattern moves right by %5.</translation>
    </message>
    <message>
        <source>%1: %2 ≤ m − j + 1 = %3, így az illesztés új vége k + m − j + 1 = %4: a minta %5 jobbra kerül.</source>
        <translation>%1: %2 ≤ m − j + 1 = %3, so the alignment&apos;s new end is k + m − j + 1 = %4: the pattern moves right by %5.</translation>
    </message>
    <message>
        <source>A többi kihagyott illesztés kilógna a szövegből.</source>
        <translation>The rest of the alignments passed over would reach past the text&apos;s end.</translation>
    </message>
    <message>
        <source>Az eltolás a szövegen belül nem hagy ki illesztést: a kihagyottak mind kilógnának a szövegből.</source>
        <translation>The shift passes over no alignment inside the text: those it passes over would all reach past the text&apos;s end.</translation>
    </message>
    <message>
        <source>Az eltolás nem hagy ki illesztést: a következő a szomszédos, k + 1 = %1.</source>
        <translation>The shift passes over no alignment: the next one is its neighbour, k + 1 = %1.</translation>
    </message>
    <message>
        <source>Kihagyott illesztés: %1; nem illeszkedhet, mert</source>
        <translation>Alignment passed over: %1; it cannot match, because</translation>
    </message>
    <message>
        <source>Kihagyott illesztések: %1; egyik sem illeszkedhet, mert</source>
        <translation>Alignments passed over: %1; none of them can match, because</translation>
    </message>
    <message>
        <source>a minta egy karaktere egy imént egyezett, vastag keretes szövegkarakter fölé kerülne, és eltér tőle (%1).</source>
        <translation>a pattern character would come over a text character just matched, framed thick, and differs from it (%1).</translation>
    </message>
    <message>
        <source>Az eltolás nem hagy ki illesztést: a következő vége e + 1 = %1.</source>
        <translation>The shift passes over no alignment: the next one ends at e + 1 = %1.</translation>
    </message>
    <message>
        <source>a szöveg %1. karaktere (%2, vastag keret) fölé a minta egy karaktere kerülne, %2 pedig nincs a mintában (%3).</source>
        <translation>text character %1 (%2, framed thick) would get a pattern character over it, and %2 does not occur in the pattern (%3).</translation>
    </message>
    <message>
        <source>a szöveg %1. karaktere (%2, vastag keret) fölé a minta %2 jobb szélső előfordulásától (%3. hely) jobbra eső karaktere kerülne, az pedig nem %2 (%4).</source>
        <translation>text character %1 (%2, framed thick) would get a pattern character right of the pattern&apos;s rightmost %2 (position %3) over it, and that is not %2 (%4).</translation>
    </message>
</context>
<context>
    <name>szk::MagyarazoPanel</name>
    <message>
        <source>Magyarázat</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>A keresés lépései: pszeudokód, változók, illesztés; a nyilakkal lépkedhet</source>
        <translation>The search&apos;s steps: pseudocode, variables, alignment; the arrow keys step through them</translation>
    </message>
    <message>
        <source>Magyarázat:</source>
        <translation>Explanation:</translation>
    </message>
    <message>
        <source>KMP</source>
        <translation>KMP</translation>
    </message>
    <message>
        <source>BM</source>
        <translation>BM</translation>
    </message>
    <message>
        <source>Melyik keresés</source>
        <translation>Which search</translation>
    </message>
    <message>
        <source>Melyik panel lépéseit magyarázza</source>
        <translation>Which pane&apos;s steps to explain</translation>
    </message>
    <message>
        <source>Hányadik lépés</source>
        <translation>Which step</translation>
    </message>
    <message>
        <source>Változók</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>A lépés magyarázata</source>
        <translation>What the step does</translation>
    </message>
    <message>
        <source>Első lépés</source>
        <translation>First step</translation>
    </message>
    <message>
        <source>Előző lépés</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>Következő lépés</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Utolsó rögzített lépés</source>
        <translation>Last recorded step</translation>
    </message>
    <message>
        <source>Rögzített lépések</source>
        <translation>Recorded steps</translation>
    </message>
    <message>
        <source>A panel rögzített lépései</source>
        <translation>The pane&apos;s recorded steps</translation>
    </message>
    <message>
        <source>Illesztések</source>
        <translation>Alignments</translation>
    </message>
    <message>
        <source>A parancs illesztései; egy sorra kattintva az első lépésére ugrik</source>
        <translation>The command&apos;s alignments; a click on a row goes to its first step</translation>
    </message>
    <message>
        <source>Aktuális sor: %1. %2</source>
        <translation>Current line: %1. %2</translation>
    </message>
    <message>
        <source>Nincs aktuális sor.</source>
        <translation>No current line.</translation>
    </message>
    <message>
        <source>%1. lépés / %2 (most)</source>
        <translation>Step %1 / %2 (now)</translation>
    </message>
    <message>
        <source>%1. lépés / %2</source>
        <translation>Step %1 / %2</translation>
    </message>
    <message>
        <source>Nincs megjeleníthető lépés: ennek a panelnek még nem futott keresése, vagy a szövege azóta változott.</source>
        <translation>No step to show: no search has run in this pane yet, or its text has changed since.</translation>
    </message>
    <message>
        <source>Változók: –</source>
        <translation>Variables: –</translation>
    </message>
    <message>
        <source>nincs lépés</source>
        <translation>no step</translation>
    </message>
    <message>
        <source>ciklus i := m-től 1-ig:</source>
        <translation>for i := m down to 1:</translation>
    </message>
    <message>
        <source>  ha i = m: KMPTabla[i] := 1</source>
        <translation>  if i = m: KMPTabla[i] := 1</translation>
    </message>
    <message>
        <source>  különben: KMPTabla[i] := KMPTabla[i+1]</source>
        <translation>  else: KMPTabla[i] := KMPTabla[i+1]</translation>
    </message>
    <message>
        <source>  amíg i + KMPTabla[i] ≤ m és P[i] ≠ P[i + KMPTabla[i]]:</source>
        <translation>  while i + KMPTabla[i] ≤ m and P[i] ≠ P[i + KMPTabla[i]]:</translation>
    </message>
    <message>
        <source>    KMPTabla[i] := KMPTabla[i] + 1</source>
        <translation>    KMPTabla[i] := KMPTabla[i] + 1</translation>
    </message>
    <message>
        <source>  KMPTabla[i] kész</source>
        <translation>  KMPTabla[i] done</translation>
    </message>
    <message>
        <source>minden x bájtra: BMTabla[x] := m</source>
        <translation>for every byte x: BMTabla[x] := m</translation>
    </message>
    <message>
        <source>BMTabla[-] := 0; BMTabla[CR] := 0; BMTabla[LF] := 0</source>
        <translation>BMTabla[-] := 0; BMTabla[CR] := 0; BMTabla[LF] := 0</translation>
    </message>
    <message>
        <source>  ha BMTabla[P[i]] = m:</source>
        <translation>  if BMTabla[P[i]] = m:</translation>
    </message>
    <message>
        <source>    BMTabla[P[i]] := m − i</source>
        <translation>    BMTabla[P[i]] := m − i</translation>
    </message>
    <message>
        <source>i = %1, KMPTabla[i] = %2, i + KMPTabla[i] = %3, m = %4</source>
        <translation>i = %1, KMPTabla[i] = %2, i + KMPTabla[i] = %3, m = %4</translation>
    </message>
    <message>
        <source>i = %1, KMPTabla[i] = %2, m = %3</source>
        <translation>i = %1, KMPTabla[i] = %2, m = %3</translation>
    </message>
    <message>
        <source>m = %1</source>
        <translation>m = %1</translation>
    </message>
    <message>
        <source>x = %1, BMTabla[x] = 0</source>
        <translation>x = %1, BMTabla[x] = 0</translation>
    </message>
    <message>
        <source>i = %1, x = P[i] = %2, BMTabla[x] = %3, m = %4</source>
        <translation>i = %1, x = P[i] = %2, BMTabla[x] = %3, m = %4</translation>
    </message>
    <message>
        <source>Táblaépítés: %1 hasonlítás</source>
        <translation>Table build comparisons: %1</translation>
    </message>
    <message>
        <source>A táblaépítés képe</source>
        <translation>Picture of the table build</translation>
    </message>
    <message>
        <source>P[%1] a P[%2] alatt</source>
        <translation>P[%1] under P[%2]</translation>
    </message>
    <message>
        <source>P[%1] a minta vége után</source>
        <translation>P[%1] past the pattern&apos;s end</translation>
    </message>
    <message>
        <source>alul: a minta bájtjainak bejegyzése most</source>
        <translation>below: the entries of the pattern&apos;s bytes now</translation>
    </message>
    <message>
        <source>i = %1: BMTabla[%2] = %3</source>
        <translation>i = %1: BMTabla[%2] = %3</translation>
    </message>
    <message>
        <source>Táblaépítés: %1. lépés / %2 (most)</source>
        <translation>Table build: step %1 / %2 (now)</translation>
    </message>
    <message>
        <source>Táblaépítés: %1. lépés / %2</source>
        <translation>Table build: step %1 / %2</translation>
    </message>
    <message>
        <source>Táblaépítés</source>
        <translation>Table build</translation>
    </message>
    <message>
        <source>A Keress! előbb lépésenként felépíti a táblát, aztán keres</source>
        <translation>Search! first builds the table step by step, then searches</translation>
    </message>
    <message>
        <source>Miért nem marad ki találat</source>
        <translation>Why no match is passed over</translation>
    </message>
    <message>
        <source>Az eltolás oka</source>
        <translation>The reason of the shift</translation>
    </message>
    <message>
        <source>Az előző lépés: %1</source>
        <translation>The step before: %1</translation>
    </message>
</context>
<context>
    <name>szk::Mentes</name>
    <message>
        <source>Nincs elég hely a lemezen.</source>
        <translation>There is not enough space on the disk.</translation>
    </message>
    <message>
        <source>Elfogyott a lemezkvóta.</source>
        <translation>The disk quota is exhausted.</translation>
    </message>
    <message>
        <source>A fájl nagyobb lenne, mint amekkorát itt írni lehet.</source>
        <translation>The file would be larger than can be written here.</translation>
    </message>
    <message>
        <source>Nincs jog írni ebbe a mappába vagy ezt a fájlt.</source>
        <translation>There is no permission to write in this folder or to this file.</translation>
    </message>
    <message>
        <source>A fájlrendszer csak olvasható.</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>A mappa nem létezik.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Ez egy mappa, nem fájl.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>A név túl hosszú.</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>Írási hiba a lemezen.</source>
        <translation>A write error on the disk.</translation>
    </message>
    <message>
        <source>A rendszer hibát jelzett: %1.</source>
        <translation>The system reported an error: %1.</translation>
    </message>
    <message>
        <source>A korábbi fájl változatlan.</source>
        <translation>The earlier file is unchanged.</translation>
    </message>
    <message>
        <source>A mentés sikertelen: &quot;%1&quot;. %2</source>
        <translation>Saving failed: &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Ez nem közönséges fájl, hanem eszköz, cső vagy foglalat: ebbe a program nem ír.</source>
        <translation>This is not a regular file but a device, a pipe or a socket: the program does not write into it.</translation>
    </message>
    <message>
        <source>Ez egy szimbolikus link, amely nem létező fájlra mutat.</source>
        <translation>This is a symbolic link to a file that does not exist.</translation>
    </message>
    <message>
        <source>A tartalmát nem sikerült elkészíteni.</source>
        <translation>Its contents could not be made.</translation>
    </message>
</context>
<context>
    <name>szk::Nyelv</name>
    <message>
        <source>A --nyelv után hiányzik a nyelv. Választható: %1.</source>
        <translation>--nyelv needs a language after it. The choices: %1.</translation>
    </message>
    <message>
        <source>Ismeretlen nyelv a --nyelv után: „%1”. Választható: %2.</source>
        <translation>Unknown language after --nyelv: “%1”. The choices: %2.</translation>
    </message>
</context>
<context>
    <name>szk::Nyom</name>
    <message>
        <source>A --hosszak értéke A-B alakú tartomány legyen, 1 &lt;= A &lt;= B &lt;= 100: %1</source>
        <translation>--hosszak needs a range A-B with 1 &lt;= A &lt;= B &lt;= 100: %1</translation>
    </message>
    <message>
        <source>A(z) %1 után hiányzik az érték.</source>
        <translation>%1 needs a value after it.</translation>
    </message>
    <message>
        <source>A --mintak értéke 1 és 10000 közötti egész szám legyen: %1</source>
        <translation>--mintak needs a whole number from 1 to 10000: %1</translation>
    </message>
    <message>
        <source>A --mag értéke nem nemnegatív egész szám: %1</source>
        <translation>--mag is not a whole number of 0 or more: %1</translation>
    </message>
    <message>
        <source>A --szalak értéke 1 és 256 közötti egész szám legyen: %1</source>
        <translation>--szalak needs a whole number from 1 to 256: %1</translation>
    </message>
    <message>
        <source>Ismeretlen kapcsoló: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Fölösleges argumentum: %1</source>
        <translation>Extra argument: %1</translation>
    </message>
    <message>
        <source>Hiányzik az algoritmus (kmp vagy bm).</source>
        <translation>The algorithm is missing (kmp or bm).</translation>
    </message>
    <message>
        <source>Ismeretlen algoritmus: %1 (kmp vagy bm lehet).</source>
        <translation>Unknown algorithm: %1 (it can be kmp or bm).</translation>
    </message>
    <message>
        <source>Hiányzik a minta.</source>
        <translation>The pattern is missing.</translation>
    </message>
    <message>
        <source>A minta nem érvényes UTF-8 szöveg.</source>
        <translation>The pattern is not valid UTF-8 text.</translation>
    </message>
    <message>
        <source>A(z) %1 nem közönséges fájl, hanem cső, eszköz vagy foglalat, ezért nem olvasható be: %2</source>
        <translation>The %1 is not a regular file but a pipe, a device or a socket, so it cannot be read: %2</translation>
    </message>
    <message>
        <source>mintafájl</source>
        <translation>pattern file</translation>
    </message>
    <message>
        <source>A mintafájl nem nyitható meg: %1</source>
        <translation>The pattern file cannot be opened: %1</translation>
    </message>
    <message>
        <source>A mintafájl olvasása sikertelen: %1</source>
        <translation>Reading the pattern file failed: %1</translation>
    </message>
    <message>
        <source>A szabványos bemenet nem olvasható.</source>
        <translation>Standard input cannot be read.</translation>
    </message>
    <message>
        <source>A fájl nem nyitható meg: %1</source>
        <translation>The file cannot be opened: %1</translation>
    </message>
    <message>
        <source>szövegfájl</source>
        <translation>text file</translation>
    </message>
    <message>
        <source>A fájl túl nagy (legfeljebb 64 MiB tölthető be): %1</source>
        <translation>The file is too large (at most 64 MiB can be loaded): %1</translation>
    </message>
    <message>
        <source>A fájl olvasás közben megváltozott: %1</source>
        <translation>The file changed while it was read: %1</translation>
    </message>
    <message>
        <source>A fájl olvasása sikertelen: %1</source>
        <translation>Reading the file failed: %1</translation>
    </message>
    <message>
        <source>A kimenet írása sikertelen.</source>
        <translation>Writing the output failed.</translation>
    </message>
    <message>
        <source>A minta túl hosszú: legfeljebb 32767 karakter lehet.</source>
        <translation>The pattern is too long: it can have at most 32767 characters.</translation>
    </message>
    <message>
        <source>A szöveg túl hosszú.</source>
        <translation>The text is too long.</translation>
    </message>
    <message>
        <source>Segítség: szovegkereses-nyom --help</source>
        <translation>Help: szovegkereses-nyom --help</translation>
    </message>
    <message>
        <source>A --parancsok értéke 0 és 1000000 közötti egész szám legyen: %1</source>
        <translation>--parancsok needs a whole number from 0 to 1000000: %1</translation>
    </message>
    <message>
        <source>A --lecke mellett nem adható meg --minta-fajl.</source>
        <translation>--minta-fajl cannot be given with --lecke.</translation>
    </message>
    <message>
        <source>A gift parancsnak kell a --lecke LECKE.</source>
        <translation>The gift command needs --lecke LESSON.</translation>
    </message>
    <message>
        <source>Használat: szovegkereses-nyom ALGORITMUS [--parancsok N] [--miert] [--tabla] [--mondatok] [--nyelv NYELV] (MINTA | --minta-fajl FÁJL) [SZÖVEGFÁJL]
           szovegkereses-nyom ALGORITMUS [--parancsok N] [--miert] [--tabla] [--mondatok] [--nyelv NYELV] --lecke LECKE
           szovegkereses-nyom hoterkep ALGORITMUS [--parancsok N] [--nyelv NYELV] (MINTA | --minta-fajl FÁJL) [SZÖVEGFÁJL]
           szovegkereses-nyom kiserlet [--hosszak A-B] [--mintak N] [--mag S] [--szalak N] [--valtozatok] [SZÖVEGFÁJL]
           szovegkereses-nyom osszesit [--tevhitek] FÁJL|MAPPA...
           szovegkereses-nyom gift --lecke LECKE

A Szövegkeresések ablak keresőit futtatja egy szövegfájlon, és kiírja minden
lépésüket, soronként egy eseményt.

  ALGORITMUS         kmp (a felső, &quot;KMP&quot; feliratú keresés) vagy bm (az alsó,
                     Boyer-Moore keresés)
  MINTA              a keresett minta; Windows-1250-re alakul, mintha a
                     mintamezőbe gépelték volna: a kódlapon kívüli
                     karakterből ? lesz
  --minta-fajl FÁJL  a minta a fájl bájtjai pontosan, átalakítás nélkül
  --lecke LECKE      egy leckefájl (.szklecke) mintája és az ALGORITMUS
                     mezőjének szövege, minta és szövegfájl helyett
  SZÖVEGFÁJL         a szöveg, ahogy a Fájlbetöltés betölti (az első NUL
                     bájtig); ha hiányzik vagy -, a szabványos bemenet
  --parancsok N      pontosan N parancs, 0 &lt;= N &lt;= 1000000; nélküle egy
                     &quot;Keress!&quot;, majd &quot;Tovább!&quot;, amíg egy parancs nem
                     talál (azzal együtt)
  --miert            minden lépés után a jelentése is, és az áthidalások meg
                     az eltolások külön sorban
  --tabla            minden &quot;Keress!&quot; táblaépítése is, lépésenként
  --mondatok         minden lépés után a Magyarázat panel mondata is, a
                     felület nyelvén: mondat SZÖVEG (UTF-8)
  --nyelv NYELV      a súgó, az üzenetek és a mondatok nyelve: hu vagy en
                     (nélküle a rendszeré, mint az ablaké)
  --                 utána minden argumentum minta vagy fájl
  --help             ez a súgó

Kimenet, pozíciók 1-től számolva:
  keress | tovabb    egy &quot;Keress!&quot; vagy &quot;Tovább!&quot; parancs kezdődik
  felirat C          a számláló felirata C-t mutat
  lepes S L C        lépés: kijelölés S-től L hosszan, a számláló C
  vege S L           a parancs végső kijelölése
  poz P              a keresési pozíció a parancs után

A --miert sorai (J mintapozíció, P szövegpozíció, X bájt, T táblabejegyzés,
K az új pozíció):
  miert illeszt K    új illesztés, a minta eleje a K. helyen (kmp)
  miert egyezik J P  a minta J. karaktere egyezik a szöveg P. karakterével
  miert elter J P    a minta J. karaktere eltér a szöveg P. karakterétől (bm)
  miert atlep P X T  átlépés: a P. helyen álló X bájt bejegyzése T (bm)
  athidal P          kötőjeles sorvég, az LF a P. helyen: a hasonlítás átugorja
  eltol J P T K      eltérés a minta J. helyén: KMPTabla[J] = T, az új kezdet K (kmp)
  eltol P X C K      eltérés a P. helyen: az X bájt bejegyzése C, az új
                     pozíció K (bm)

A --tabla sorai a &quot;Keress!&quot; parancs keress sora után, az első felirat
előtt (I mintapozíció, T az I. vagy az X bájt bejegyzése, X bájt, M a minta
hossza); a &quot;Tovább!&quot; nem épít táblát:
  tabla kezd I T         az I. bejegyzés T-ről indul (kmp, I = M...1)
  tabla hasonlit I J E   P[I] és P[J] hasonlítása, J = I + T; E 1, ha
                         egyenlők, 0, ha nem (kmp)
  tabla novel I T        eltértek: az I. bejegyzés most T (kmp)
  tabla kesz I T         az I. bejegyzés végleg T, mert I + T &gt; M, vagy
                         P[I] = P[I + T] (kmp)
  tabla alap M           minden bejegyzés M (bm)
  tabla nulla X          az X bájt bejegyzése 0: 45 (-), 13 (CR), 10 (LF) (bm)
  tabla vizsgal I X T    a minta I. bájtja X, bejegyzése T (bm, I = M...1)
  tabla beir X V         X bejegyzése még M volt: most V = M - I (bm)

A --mondatok sora a lépés minden más sora után áll (a --miert sorai és az
utána jött áthidalás és eltolás után is):
  mondat SZÖVEG      a lépés mondata, ahogy a panel mondja; ahol a lépés
                     táblabejegyzést olvasott, azzal, hogy miért nem marad
                     ki találat. A karakterek karakterként, a szóköz ␣, a
                     CR és az LF a nevével.

Példa: printf aaaa | szovegkereses-nyom kmp aa
Kézikönyvhöz: szovegkereses-nyom bm --mondatok keres szoveg.txt | sed -n &apos;s/^mondat //p&apos;

A hoterkep parancs ugyanazokat a parancsokat futtatja, de lépések helyett azt
írja ki, hány számolt hasonlítás olvasta a szöveg egyes karaktereit (az
ablak Hőtérképe):
  hely P C           a P. karaktert C hasonlítás olvasta (csak C &gt; 0,
                     növekvő P szerint)
  kivul C            C számolt hasonlítás nem olvasott szövegkaraktert (a
                     felső keresés találatonkénti plusz hasonlítása, a szöveg
                     előtti hasonlítás); a C-k összege a számláló

A kiserlet parancs az ablak Kísérlet ablakának mérését végzi el: minden
mintahosszra hosszanként N mintát vág ki a szöveg véletlen helyeiről, és
mindegyikkel lefuttatja mindkét keresést (&quot;Keress!&quot;, majd &quot;Tovább!&quot;, amíg
egy parancs nem talál). A kimenet CSV, fejléccel:
  hossz,kezdet,minta_hex,kmp,bm,kmp_talalat,bm_talalat
mintánként egy sor: a hossza, a kezdete a szövegben (1-től), a bájtjai
kisbetűs hexadecimálisan, a két keresés hasonlításszáma az utolsó parancs
után, és hány parancsuk talált előfordulást.
  --hosszak A-B      a mintahosszak, 1 &lt;= A &lt;= B &lt;= 100 (alapból 1-30); a
                     szövegnél hosszabbak kimaradnak
  --mintak N         minták hosszanként, 1-10000 (alapból 20)
  --mag S            a véletlen kezdőértéke (alapból 1): ugyanaz a mag
                     ugyanazt a kimenetet adja
  --szalak N         N szálon fut (alapból minden magon); a kimenet ugyanaz
  --valtozatok       a sorok végén négy további oszlop,
                     naiv,kmp_tk,horspool,bm_teljes: a naiv keresés, a
                     tankönyvi KMP, a Horspool- és a teljes Boyer-Moore
                     keresés hasonlításszáma az egész szövegen

Az osszesit parancs a tanulók eredményfájljait (.szkeredmeny; egy mappából
mindet, almappák nélkül) egy CSV-táblázatba gyűjti, a Moodle jegyimportjához:
  azonosito,nev,kerdez,tabla,vegrehajtas,tipp,cel,dia,osszesen
tanulónként (azonosító szerint) egy sor, feladatfajtánként a jó válaszok
százaléka egy tizedesjeggyel (üres, ha nincs ilyen válasza). A hibás fájlt
a hibakimenet nevezi meg az okával, a többit összesíti, a kilépési kód 2.
  --tevhitek         helyette tévhitenként és fajtánként egy sor:
                     fajta,tevhit,db,tanulok

A gift parancs a lecke kérdéseit írja ki Moodle-kvíznek (GIFT): a két keresés
hasonlításszámát, a KMPTabla és a BMTabla bejegyzéseit, a kérdéseket a
--nyelv nyelvén.

Hibánál (olvashatatlan fájl, rossz argumentum, túl hosszú minta vagy szöveg)
a hibaüzenet a szabványos hibakimenetre megy, a kilépési kód 2.
</source>
        <translation>Usage: szovegkereses-nyom ALGORITHM [--parancsok N] [--miert] [--tabla] [--mondatok] [--nyelv LANGUAGE] (PATTERN | --minta-fajl FILE) [TEXTFILE]
       szovegkereses-nyom ALGORITHM [--parancsok N] [--miert] [--tabla] [--mondatok] [--nyelv LANGUAGE] --lecke LESSON
       szovegkereses-nyom hoterkep ALGORITHM [--parancsok N] [--nyelv LANGUAGE] (PATTERN | --minta-fajl FILE) [TEXTFILE]
       szovegkereses-nyom kiserlet [--hosszak A-B] [--mintak N] [--mag S] [--szalak N] [--valtozatok] [TEXTFILE]
       szovegkereses-nyom osszesit [--tevhitek] FILE|FOLDER...
       szovegkereses-nyom gift --lecke LESSON

Runs the searches of the Szövegkeresések window on a text file and prints
every step they take, one event a line.

  ALGORITHM          kmp (the upper search, labelled &quot;KMP&quot;) or bm (the lower,
                     Boyer-Moore search)
  PATTERN            the pattern to find; converted to Windows-1250 as if it
                     had been typed into the pattern field: a character
                     outside the code page becomes ?
  --minta-fajl FILE  the pattern is the file&apos;s bytes exactly, unconverted
  --lecke LESSON     a lesson file&apos;s (.szklecke) pattern and the text of the
                     ALGORITHM&apos;s pane, instead of a pattern and a text file
  TEXTFILE           the text, as &quot;Load file&quot; loads it (up to the first NUL
                     byte); when missing or -, standard input
  --parancsok N      exactly N commands, 0 &lt;= N &lt;= 1000000; without it one
                     &quot;Keress!&quot; (&quot;Search!&quot;), then &quot;Tovább!&quot; (&quot;Next!&quot;) until a
                     command finds nothing (that one included)
  --miert            after each step also its meaning, and the bridges and
                     the shifts on lines of their own
  --tabla            also every &quot;Keress!&quot; command&apos;s table build, step by step
  --mondatok         after each step also the Explanation panel&apos;s sentence,
                     in the interface language: mondat TEXT (UTF-8)
  --nyelv LANGUAGE   the language of the help, the messages and the
                     sentences: hu or en (without it the system&apos;s, as
                     for the window)
  --                 every argument after it is a pattern or a file
  --help             this help

Output, positions counted from 1:
  keress | tovabb    a &quot;Keress!&quot; or &quot;Tovább!&quot; command begins
  felirat C          the counter&apos;s caption shows C
  lepes S L C        a step: selection from S, L long; the counter is C
  vege S L           the command&apos;s final selection
  poz P              the search position after the command

The lines of --miert (J pattern position, P text position, X byte,
T table entry, K the new position):
  miert illeszt K    new alignment, the pattern&apos;s start at position K (kmp)
  miert egyezik J P  pattern character J matches text character P
  miert elter J P    pattern character J differs from text character P (bm)
  miert atlep P X T  skip: the entry of byte X at position P is T (bm)
  athidal P          hyphenated line end, its LF at position P: the
                     comparison skips it
  eltol J P T K      mismatch at pattern position J: KMPTabla[J] = T, the new
                     start is K (kmp)
  eltol P X C K      mismatch at position P: the entry of byte X is C, the new
                     position is K (bm)

The lines of --tabla follow the keress line of a &quot;Keress!&quot; command, before
its first felirat line (I pattern position, T the entry of I or of byte X,
X byte, M the pattern&apos;s length); &quot;Tovább!&quot; builds no table:
  tabla kezd I T         entry I begins at T (kmp, I = M...1)
  tabla hasonlit I J E   P[I] compared with P[J], J = I + T; E is 1 when they
                         are equal, 0 when not (kmp)
  tabla novel I T        they differed: entry I is now T (kmp)
  tabla kesz I T         entry I is final, T, because I + T &gt; M or
                         P[I] = P[I + T] (kmp)
  tabla alap M           every entry set to M (bm)
  tabla nulla X          the entry of byte X set to 0: 45 (-), 13 (CR), 10 (LF) (bm)
  tabla vizsgal I X T    the pattern&apos;s I-th byte X has entry T (bm, I = M...1)
  tabla beir X V         X&apos;s entry was still M: now V = M - I (bm)

The --mondatok line comes after all other lines of its step (after the
--miert lines and the bridge and shift that followed the step):
  mondat TEXT        the step&apos;s sentence as the panel says it; where the
                     step read a table entry, with why no match is passed
                     over. Characters as characters, the blank as ␣, CR and
                     LF by name.

Example: printf aaaa | szovegkereses-nyom kmp aa
For a handout: szovegkereses-nyom bm --mondatok keres text.txt | sed -n &apos;s/^mondat //p&apos;

The hoterkep command runs the same commands, but instead of the steps it
prints how many counted comparisons read each character of the text (the
window&apos;s Heat map):
  hely P C           character P was read by C comparisons (only C &gt; 0,
                     in increasing P)
  kivul C            C counted comparisons read no text character (the upper
                     search&apos;s extra comparison per match, a comparison before
                     the text); the Cs add up to the counter

The kiserlet command runs the measurement of the window&apos;s Experiment window:
for every pattern length it cuts N patterns of that length from random places
of the text, and runs both searches with each (&quot;Keress!&quot;, then &quot;Tovább!&quot;
until a command finds nothing). The output is CSV, with a header:
  hossz,kezdet,minta_hex,kmp,bm,kmp_talalat,bm_talalat
one line a pattern: its length, its start in the text (from 1), its bytes in
lower-case hexadecimal, the two searches&apos; comparison counts after their last
command, and how many of their commands found an occurrence.
  --hosszak A-B      the pattern lengths, 1 &lt;= A &lt;= B &lt;= 100 (default 1-30);
                     lengths beyond the text&apos;s are left out
  --mintak N         patterns per length, 1-10000 (default 20)
  --mag S            the random seed (default 1): the same seed gives the
                     same output
  --szalak N         runs on N threads (default: every core); the output is
                     the same
  --valtozatok       four more columns at the end of every row,
                     naiv,kmp_tk,horspool,bm_teljes: the comparisons of the
                     naive search, the textbook KMP, Horspool&apos;s and the
                     full Boyer-Moore search over the whole text

The osszesit command gathers the students&apos; result files (.szkeredmeny; of a
folder every one, not its subfolders) into one CSV table for Moodle&apos;s grade
import:
  azonosito,nev,kerdez,tabla,vegrehajtas,tipp,cel,dia,osszesen
one row per student (by identifier), per kind of exercise the share of
right answers in per cent with one decimal (empty where there is no such
answer). A bad file is named on standard error with its reason, the others
are merged, and the exit code is 2.
  --tevhitek         instead one row per misconception and kind:
                     fajta,tevhit,db,tanulok

The gift command prints the lesson&apos;s questions as a Moodle quiz (GIFT): both
searches&apos; comparison counts and the KMPTabla and BMTabla entries, the
questions in the language of --nyelv.

On an error (an unreadable file, a wrong argument, a pattern or text too
long) the message goes to standard error and the exit code is 2.
</translation>
    </message>
    <message>
        <source>Az osszesit parancsnak legalább egy eredményfájl vagy mappa kell.</source>
        <translation>The osszesit command needs at least one result file or folder.</translation>
    </message>
    <message>
        <source>A diak parancshoz kell a --lecke LECKE.</source>
        <translation>The diak command needs --lecke LESSON.</translation>
    </message>
    <message>
        <source>
Használat: szovegkereses-nyom diak [--nyelv NYELV] --lecke LECKE

A diak parancs a lecke minden diájáról egy sort ír, sorrendben: hol áll meg
a dia, ahogy az ablak mutatja:
  dia N ALG S L C    N a dia sorszáma 1-től, ALG a keresése (kmp vagy bm),
                     S L a megállásnál látszó kijelölés (a lepes sor szerint;
                     &quot;vege&quot; megállásnál vagy korábbi véget érésnél a
                     parancs végső kijelölése), C a számláló ott (a lepes
                     soré, illetve a parancs utáni felirat)
Rossz leckénél a hibaüzenet a szabványos hibakimenetre megy, a kilépési kód 2.
</source>
        <translation>
Usage: szovegkereses-nyom diak [--nyelv LANGUAGE] --lecke LESSON

The diak command writes one line for every slide of the lesson, in order:
where the slide stops, as the window shows it:
  dia N ALG S L C    N the slide&apos;s number from 1, ALG its search (kmp or bm),
                     S L the highlight shown at the stop (as the lepes line
                     gives it; at a &quot;vege&quot; stop or an earlier end, the
                     command&apos;s final highlight), C the counter there (the
                     lepes line&apos;s, or the caption after the command)
For a bad lesson the message goes to standard error and the exit code is 2.
</translation>
    </message>
</context>
<context>
    <name>szk::Nyomtatas</name>
    <message>
        <source>&amp;Nyomtatás…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>A keresés szövege, illesztései és két táblája nyomtatóra vagy PDF-fájlba</source>
        <translation>The search’s text, its alignments and both tables, to a printer or a PDF file</translation>
    </message>
    <message>
        <source>Szövegkeresések – a felső keresés (KMP)</source>
        <translation>Text Searches – the upper search (KMP)</translation>
    </message>
    <message>
        <source>Szövegkeresések – az alsó keresés (Boyer–Moore)</source>
        <translation>Text Searches – the lower search (Boyer–Moore)</translation>
    </message>
    <message>
        <source>Minta: %1 (m = %2)</source>
        <translation>Pattern: %1 (m = %2)</translation>
    </message>
    <message>
        <source>Szöveg</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>A szöveg első %1 karaktere; teljes hossza %2 karakter.</source>
        <translation>The text’s first %1 characters; its whole length is %2 characters.</translation>
    </message>
    <message>
        <source>Illesztések</source>
        <translation>Alignments</translation>
    </message>
    <message>
        <source>Még nincs illesztés: a Keress! indítja a keresést.</source>
        <translation>No alignment yet: Search! starts the search.</translation>
    </message>
    <message>
        <source>Az első %1 illesztés; összesen %2.</source>
        <translation>The first %1 alignments; %2 in all.</translation>
    </message>
    <message>
        <source>KMPTabla</source>
        <translation>KMPTabla</translation>
    </message>
    <message>
        <source>BMTabla</source>
        <translation>BMTabla</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>A nyomtatás sikertelen.</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>Keress!</source>
        <translation>Search!</translation>
    </message>
    <message>
        <source>%1. Tovább!</source>
        <translation>Next! %1</translation>
    </message>
    <message>
        <source>előfordulás a %1. helytől</source>
        <translation>an occurrence from position %1</translation>
    </message>
    <message>
        <source>nem talált előfordulást</source>
        <translation>found no occurrence</translation>
    </message>
    <message numerus="yes">
        <source>%n illesztés</source>
        <translation>
            <numerusform>%n alignment</numerusform>
            <numerusform>%n alignments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kiemelve: a keresés %n előfordulása, ahogy megtalálta.</source>
        <translation>
            <numerusform>Marked: the search&apos;s %n occurrence, as it found it.</numerusform>
            <numerusform>Marked: the search&apos;s %n occurrences, as it found them.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2×)</source>
        <translation>%1 (%2×)</translation>
    </message>
</context>
<context>
    <name>szk::OsztalyAblak</name>
    <message>
        <source>Kérdez</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Tábla</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Végrehajtás</source>
        <translation>Perform</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Guess</translation>
    </message>
    <message>
        <source>Cél</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Slide</translation>
    </message>
    <message>
        <source>Osztály eredményei</source>
        <translation>Class results</translation>
    </message>
    <message>
        <source>&amp;Mappa…</source>
        <translation>&amp;Folder…</translation>
    </message>
    <message>
        <source>Azonosító</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Név</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Összesen</source>
        <translation>Overall</translation>
    </message>
    <message>
        <source>Gyakori tévedés</source>
        <translation>Common mistake</translation>
    </message>
    <message>
        <source>Feladat</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Tanulók</source>
        <translation>Students</translation>
    </message>
    <message>
        <source>Válaszok</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Példa</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Moodle &amp;CSV mentése…</source>
        <translation>Save Moodle &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Frissítés</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>Gyakori tévedések (a legtöbb tanulótól kezdve):</source>
        <translation>Common mistakes (most students first):</translation>
    </message>
    <message>
        <source>Az osztály eredményfájljainak mappája</source>
        <translation>The folder of the class&apos;s result files</translation>
    </message>
    <message>
        <source>Nincs mappa megnyitva.</source>
        <translation>No folder open.</translation>
    </message>
    <message numerus="yes">
        <source>%1 – %n eredményfájl</source>
        <translation>
            <numerusform>%1 – %n result file</numerusform>
            <numerusform>%1 – %n result files</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 – válasz: %2, helyes: %3</source>
        <translation>%1 – answer: %2, right: %3</translation>
    </message>
    <message>
        <source>Nem olvasható fájlok:</source>
        <translation>Files that cannot be read:</translation>
    </message>
    <message>
        <source>Az osztály átlaga feladatfajtánként (%)</source>
        <translation>The class average per kind of exercise (%)</translation>
    </message>
    <message>
        <source>Moodle CSV mentése</source>
        <translation>Save Moodle CSV</translation>
    </message>
    <message>
        <source>CSV-fájl</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <source>A táblázat nem menthető (%1).</source>
        <translation>The table cannot be saved (%1).</translation>
    </message>
</context>
<context>
    <name>szk::Parancssor</name>
    <message>
        <source>Használat: szovegkereses [--nyelv NYELV] [--nagyitas N] [--alapbeallitasok] [LECKE]

Két szövegkereső algoritmus lépésről lépésre: a felső mezőben egy jobbról
balra hasonlító, &quot;KMP&quot; feliratú keresés, az alsóban a Boyer-Moore keresés.

  LECKE              egy leckefájl (.szklecke), amelyet a program megnyit:
                     a minta, a két mező szövege és a lecke beállításai
  --nyelv NYELV      a felület nyelve: %1
  --nagyitas N       az ablak nagyítása százalékban, %2-tól %3-ig
  --alapbeallitasok  a megjegyzett beállítások (tempó, mappa, panel,
                     nagyítás, kérdések) nélkül, az alapértékekkel indul,
                     és ezúttal nem is jegyzi meg őket
  --help             ez a súgó
  --version          a program változata
</source>
        <translation>Usage: szovegkereses [--nyelv LANGUAGE] [--nagyitas N] [--alapbeallitasok] [LESSON]

Two text search algorithms step by step: a right-to-left search labelled
&quot;KMP&quot; in the upper pane, the Boyer-Moore search in the lower one.

  LESSON             a lesson file (.szklecke) for the program to open:
                     the pattern, both panes&apos; texts and the lesson&apos;s settings
  --nyelv LANGUAGE   the interface language: %1
  --nagyitas N       the window&apos;s zoom in percent, from %2 to %3
  --alapbeallitasok  start with the defaults instead of the remembered
                     settings (tempo, folder, panel, zoom, questions), and
                     remember nothing this time
  --help             this help
  --version          the program&apos;s version
</translation>
    </message>
    <message>
        <source>Ismeretlen kapcsoló: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>A(z) %1 után hiányzik az érték.</source>
        <translation>The value after %1 is missing.</translation>
    </message>
    <message>
        <source>A --nagyitas értéke %1 és %2 közötti egész szám legyen: %3</source>
        <translation>The value of --nagyitas must be a whole number from %1 to %2: %3</translation>
    </message>
    <message>
        <source>Fölösleges argumentum: %1</source>
        <translation>Superfluous argument: %1</translation>
    </message>
</context>
<context>
    <name>szk::Peldak</name>
    <message>
        <source>Egymásba érő előfordulások</source>
        <translation>Overlapping occurrences</translation>
    </message>
    <message>
        <source>A „Tovább!” mindhárom előfordulást megtalálja, az egymásba érőket is: mindig eggyel jobbról folytatja.</source>
        <translation>“Next!” finds all three occurrences, overlapping ones included: it always goes on one place to the right.</translation>
    </message>
    <message>
        <source>Kötőjeles sortörés</source>
        <translation>Hyphenated line break</translation>
    </message>
    <message>
        <source>A minta a sor végén kettéválik: a keresés átlépi a kötőjelet és a sortörést, és a találat kijelölése őket is magába foglalja.</source>
        <translation>The pattern is split at the line’s end: the search steps over the hyphen and the line break, and the match’s highlight takes them in too.</translation>
    </message>
    <message>
        <source>Két kötőjeles sortörés egy illesztésben</source>
        <translation>Two hyphenated line breaks in one alignment</translation>
    </message>
    <message>
        <source>Egy illesztésben csak a jobb oldali sortörést hidalja át a keresés; a bal oldali LF-et a mintával hasonlítja, ezért nincs találat.</source>
        <translation>Within one alignment the search bridges only the right-hand break; it compares the left-hand LF with the pattern, so there is no match.</translation>
    </message>
    <message>
        <source>Kötőjel magányos LF előtt</source>
        <translation>Hyphen before a lone LF</translation>
    </message>
    <message>
        <source>Csak a kötőjel és a CR LF együtt sortörés: a felső mezőben CR LF van, ott találat van; az alsóban magányos LF, ott a kötőjel közönséges karakter.</source>
        <translation>Only a hyphen with CR LF is a break: the upper pane has CR LF and a match; the lower one has a lone LF, where the hyphen is an ordinary character.</translation>
    </message>
    <message>
        <source>A felső keresés eltolása a táblából</source>
        <translation>The upper search’s shift from its table</translation>
    </message>
    <message>
        <source>A második illesztés a minta 3. karakterénél bukik el: a KMPTabla 3. bejegyzése 3, ennyivel lép jobbra a minta, és ott megvan a találat.</source>
        <translation>The second alignment fails at the pattern’s 3rd character: entry 3 of KMPTabla is 3, the pattern moves that far right, and the match is there.</translation>
    </message>
    <message>
        <source>Az alsó keresés két eltolási szabálya</source>
        <translation>The lower search’s two shift rules</translation>
    </message>
    <message>
        <source>Ha az elbukó szövegkarakter bejegyzése nagyobb a már hasonlított karakterek számánál, a bejegyzés szerint ugrik a keresés; ha nem, csak eggyel jobbra.</source>
        <translation>When the failing text character’s entry is larger than the number of characters compared, the search jumps by the entry; otherwise only one place to the right.</translation>
    </message>
    <message>
        <source>Ékezetes betűk</source>
        <translation>Accented letters</translation>
    </message>
    <message>
        <source>Minden ékezetes betű egy karakter, és csak önmagával egyezik; a nagy „T” sem egyezik a kis „t”-vel, ezért az első szó nem találat.</source>
        <translation>Every accented letter is one character and matches only itself; a capital “T” does not match a small “t” either, so the first word is no match.</translation>
    </message>
    <message>
        <source>A szövegnél hosszabb minta</source>
        <translation>A pattern longer than the text</translation>
    </message>
    <message>
        <source>Egyetlen illesztés sem fér el a szövegben: nincs egy lépés sem, a hasonlításszám 0, a kurzor a szöveg végére kerül.</source>
        <translation>No alignment fits in the text: there is not a single step, the count is 0, and the caret goes to the text’s end.</translation>
    </message>
    <message>
        <source>A felső keresés legjobb esete</source>
        <translation>The upper search’s best case</translation>
    </message>
    <message>
        <source>Minden illesztés az első hasonlításnál elbukik: a felső keresés illesztésenként egy hasonlítással halad, ennél kevesebbel sosem.</source>
        <translation>Every alignment fails at its first comparison: the upper search makes one comparison an alignment, and never fewer.</translation>
    </message>
    <message>
        <source>A felső keresés legrosszabb esete</source>
        <translation>The upper search’s worst case</translation>
    </message>
    <message>
        <source>A minta csupa „a”, ezért a KMPTabla minden bejegyzése 1: a felső keresés minden eltérés után csak eggyel lép, és újra hasonlítja, amit már látott; az alsó keresés a „b”-n átugrik.</source>
        <translation>The pattern is all “a”, so every entry of KMPTabla is 1: after every mismatch the upper search moves one place and compares again what it has seen; the lower search jumps over the “b”.</translation>
    </message>
    <message>
        <source>Az alsó keresés legjobb esete</source>
        <translation>The lower search’s best case</translation>
    </message>
    <message>
        <source>A szöveg egyetlen karaktere sincs meg a mintában: az alsó keresés minden lépéssel a minta teljes hosszát ugorja át.</source>
        <translation>Not one character of the text is in the pattern: with every step the lower search jumps the pattern’s whole length.</translation>
    </message>
    <message>
        <source>Az alsó keresés legrosszabb esete</source>
        <translation>The lower search’s worst case</translation>
    </message>
    <message>
        <source>Az alsó keresés minden illesztésben a minta elejéig egyezik, ott elbukik, és csak eggyel lép tovább; a felső keresés ugyanitt nagyot ugrik.</source>
        <translation>At every alignment the lower search matches up to the pattern’s first character, fails there and moves on by one; the upper search jumps far on the same text.</translation>
    </message>
    <message>
        <source>Nagy ugrások</source>
        <translation>Long jumps</translation>
    </message>
    <message>
        <source>A kisbetűs szöveg egyik karaktere sincs meg a nagybetűs mintában: az alsó keresés tizenkét karaktert ugrik egy lépéssel, a felső egyesével halad.</source>
        <translation>None of the small letters of the text is in the capital pattern: the lower search jumps twelve characters in one step, the upper one goes one by one.</translation>
    </message>
    <message>
        <source>Hosszabb szöveg: a könyvtárban</source>
        <translation>A longer text: in the library</translation>
    </message>
    <message>
        <source>A „könyv” hat előfordulása közül az utolsó két sorba esik; hasonlítsa össze a két keresés hasonlításszámát a „Tovább!” gombokkal.</source>
        <translation>Of the six occurrences of “könyv” the last is split over two lines; compare the two searches’ counts with the “Next!” buttons.</translation>
    </message>
    <message>
        <source>Hosszabb szöveg: reggel a tavon</source>
        <translation>A longer text: a morning on the lake</translation>
    </message>
    <message>
        <source>A „víz” csak ékezetes í-vel találat: a „vize” és a „vizén” nem az; a „Tisza-tó” kötőjele nem sortörés, a „ví-zen” igen.</source>
        <translation>“víz” matches only with an accented í: “vize” and “vizén” do not; the hyphen of “Tisza-tó” is no line break, that of “ví-zen” is.</translation>
    </message>
    <message>
        <source>Véletlen szöveg, mag: %1</source>
        <translation>Random text, seed %1</translation>
    </message>
    <message>
        <source>%1 betűs ábécé%2, %3 betűs szöveg%4, %5 betűs minta%6.</source>
        <translation>An alphabet of %1 letters%2, a text of %3 letters%4, a pattern of %5 letters%6.</translation>
    </message>
    <message>
        <source> ékezetekkel</source>
        <translation> with accents</translation>
    </message>
    <message>
        <source> kötőjeles sortörésekkel</source>
        <translation> with hyphenated line breaks</translation>
    </message>
    <message>
        <source>, a szövegbe ültetve</source>
        <translation>, planted in the text</translation>
    </message>
    <message>
        <source>A felső keresés táblája</source>
        <translation>The upper search&apos;s table</translation>
    </message>
    <message>
        <source>A „Keress!” előbb felépíti a KMPTabla-t, a minta végétől az elejéig: minden bejegyzés azt mondja meg, mennyit léphet a minta, ha ott jön az eltérés.</source>
        <translation>“Keress!” first builds KMPTabla, from the pattern&apos;s end to its start: each entry tells how far the pattern may move when the mismatch comes there.</translation>
    </message>
    <message>
        <source>Lépjenek végig a táblaépítésen a Magyarázat panelen; a 3. bejegyzés 3, mert a „c” jobbra nem ismétlődik.</source>
        <translation>Step through the build in the explanation panel; entry 3 is 3 because the “c” does not recur to its right.</translation>
    </message>
    <message>
        <source>Mennyi a KMPTabla 3. bejegyzése?</source>
        <translation>What is entry 3 of KMPTabla?</translation>
    </message>
    <message>
        <source>Az első illesztés</source>
        <translation>The first alignment</translation>
    </message>
    <message>
        <source>A keresés jobbról balra hasonlít: az első illesztés már a minta utolsó karakterénél elbukik.</source>
        <translation>The search compares right to left: the first alignment fails at the pattern&apos;s last character already.</translation>
    </message>
    <message>
        <source>A KMPTabla 5. bejegyzése 1: csak eggyel léphet.</source>
        <translation>Entry 5 of KMPTabla is 1: it may move by one only.</translation>
    </message>
    <message>
        <source>Hány hellyel lép jobbra a minta ebből az illesztésből?</source>
        <translation>By how many places does the pattern move right from this alignment?</translation>
    </message>
    <message>
        <source>A második illesztés</source>
        <translation>The second alignment</translation>
    </message>
    <message>
        <source>A második illesztésben két karakter egyezik, aztán a szöveg „x”-e jön.</source>
        <translation>In the second alignment two characters match, then comes the text&apos;s “x”.</translation>
    </message>
    <message>
        <source>A 3. mintakarakternél bukik el (c ≠ x).</source>
        <translation>It fails at the pattern&apos;s 3rd character (c ≠ x).</translation>
    </message>
    <message>
        <source>Melyik mintakarakternél bukik el ez az illesztés?</source>
        <translation>At which pattern character does this alignment fail?</translation>
    </message>
    <message>
        <source>az 5.-nél (b)</source>
        <translation>the 5th (b)</translation>
    </message>
    <message>
        <source>a 3.-nál (c)</source>
        <translation>the 3rd (c)</translation>
    </message>
    <message>
        <source>sehol: ez találat</source>
        <translation>nowhere: this is a match</translation>
    </message>
    <message>
        <source>Eltolás a táblából</source>
        <translation>A shift from the table</translation>
    </message>
    <message>
        <source>Az eltérés a minta 3. karakterénél volt: a KMPTabla 3. bejegyzése 3, ennyivel lép jobbra a minta.</source>
        <translation>The mismatch was at the pattern&apos;s 3rd character: entry 3 of KMPTabla is 3, and the pattern moves right by that much.</translation>
    </message>
    <message>
        <source>A kihagyott két illesztés nem illeszkedhet: a Magyarázat panel „Miért nem marad ki találat” része megmutatja.</source>
        <translation>The two alignments passed over cannot match: the explanation panel&apos;s part on why no match is missed shows it.</translation>
    </message>
    <message>
        <source>Hová kerül most a minta eleje?</source>
        <translation>Where does the pattern&apos;s start go now?</translation>
    </message>
    <message>
        <source>A találat</source>
        <translation>The match</translation>
    </message>
    <message>
        <source>A harmadik illesztés végig egyezik: megvan a minta.</source>
        <translation>The third alignment matches all the way: the pattern is found.</translation>
    </message>
    <message>
        <source>A számláló 10-et mutat; ebből 4 az első két illesztésé.</source>
        <translation>The counter shows 10; 4 of them are the first two alignments&apos;.</translation>
    </message>
    <message>
        <source>Hány hasonlítás kellett a találatig?</source>
        <translation>How many comparisons did the match take?</translation>
    </message>
    <message>
        <source>Az átlépő ciklus</source>
        <translation>The skip loop</translation>
    </message>
    <message>
        <source>Az alsó keresés minden illesztés előtt átlép minden karaktert, amely nem lehet a minta utolsó karaktere alatt: a BMTabla bejegyzésével ugrik.</source>
        <translation>Before each alignment the lower search skips every character that cannot lie under the pattern&apos;s last character: it jumps by its BMTabla entry.</translation>
    </message>
    <message>
        <source>Az „e” bejegyzése 2, mert az „e” jobb szélső előfordulása kettővel a minta vége előtt áll.</source>
        <translation>The entry of “e” is 2, because the rightmost “e” stands two before the pattern&apos;s end.</translation>
    </message>
    <message>
        <source>Hol folytatódik a keresés ez után az átlépés után?</source>
        <translation>Where does the search go on after this skip?</translation>
    </message>
    <message>
        <source>Első szabály: a bejegyzés szerint</source>
        <translation>First rule: by the entry</translation>
    </message>
    <message>
        <source>A „v” nincs a mintában, bejegyzése 5, több, mint a már hasonlított karakterek száma: a keresés a bejegyzés szerint ugrik.</source>
        <translation>The “v” is not in the pattern, its entry is 5, more than the characters compared so far: the search jumps by the entry.</translation>
    </message>
    <message>
        <source>Az 5 a „v” helyétől (a 4.-től) számít: a minta vége a 7. helyről a 9.-re kerül, vagyis csak kettővel.</source>
        <translation>The 5 counts from the “v” (position 4): the pattern&apos;s end moves from position 7 to 9, that is by two only.</translation>
    </message>
    <message>
        <source>Hány hellyel kerül jobbra a minta vége?</source>
        <translation>By how many places does the pattern&apos;s end move right?</translation>
    </message>
    <message>
        <source>Második szabály: csak eggyel</source>
        <translation>Second rule: by one only</translation>
    </message>
    <message>
        <source>A „z” bejegyzése 0, nem több a már hasonlított karakterek számánál: a bejegyzés visszafelé vinné a mintát, ezért a keresés csak eggyel lép.</source>
        <translation>The entry of “z” is 0, no more than the characters compared so far: the entry would move the pattern back, so the search moves on by one.</translation>
    </message>
    <message>
        <source>A helyes válasz: csak eggyel lép jobbra.</source>
        <translation>The right answer: it moves right by one only.</translation>
    </message>
    <message>
        <source>Mit tesz most a keresés?</source>
        <translation>What does the search do now?</translation>
    </message>
    <message>
        <source>a bejegyzés szerint ugrik</source>
        <translation>it jumps by the entry</translation>
    </message>
    <message>
        <source>csak eggyel lép jobbra</source>
        <translation>it moves right by one only</translation>
    </message>
    <message>
        <source>Három átlépés után az „eresz” végig egyezik: megvan a minta.</source>
        <translation>After three skips “eresz” matches all the way: the pattern is found.</translation>
    </message>
    <message>
        <source>21 hasonlítás, ebből 5 átlépés.</source>
        <translation>21 comparisons, 5 of them skips.</translation>
    </message>
    <message>
        <source>Diák: a felső keresés táblája és egy eltolás</source>
        <translation>Slides: the upper search&apos;s table and a shift</translation>
    </message>
    <message>
        <source>Egy lecke diákkal: a Page Down és a Page Up lapoz, minden dia a keresés egy pillanatánál áll meg, és kérdez.</source>
        <translation>A lesson with slides: Page Down and Page Up turn them, each slide stops at one moment of the search and asks a question.</translation>
    </message>
    <message>
        <source>Diák: az alsó keresés átlépései és két szabálya</source>
        <translation>Slides: the lower search&apos;s skips and its two rules</translation>
    </message>
    <message>
        <source>Egy lecke diákkal: az átlépő ciklus, aztán az eltolás két szabálya, diánként egy kérdéssel.</source>
        <translation>A lesson with slides: the skip loop, then the shift&apos;s two rules, a question on every slide.</translation>
    </message>
</context>
<context>
    <name>szk::TablaKerdes</name>
    <message>
        <source>KMPTabla[%1] induló értéke 1 (az utolsó bejegyzés).</source>
        <translation>KMPTabla[%1] starts at 1 (the last entry).</translation>
    </message>
    <message>
        <source>KMPTabla[%1] induló értéke %2, KMPTabla[%3] értéke.</source>
        <translation>KMPTabla[%1] starts at %2, the value of KMPTabla[%3].</translation>
    </message>
    <message>
        <source>P[%1] = %2 és P[%3] = %4 egyezik.</source>
        <translation>P[%1] = %2 and P[%3] = %4 are the same.</translation>
    </message>
    <message>
        <source>P[%1] = %2 és P[%3] = %4 eltér.</source>
        <translation>P[%1] = %2 and P[%3] = %4 differ.</translation>
    </message>
    <message>
        <source>Ezért KMPTabla[%1] eggyel nő: %2.</source>
        <translation>So KMPTabla[%1] grows by one, to %2.</translation>
    </message>
    <message>
        <source>KMPTabla[%1] = %2 végleges: %1 + %2 &gt; m = %3.</source>
        <translation>KMPTabla[%1] = %2 is final: %1 + %2 &gt; m = %3.</translation>
    </message>
    <message>
        <source>KMPTabla[%1] = %2 végleges: P[%1] = P[%3].</source>
        <translation>KMPTabla[%1] = %2 is final: P[%1] = P[%3].</translation>
    </message>
    <message>
        <source>Minden bejegyzés m = %1 lesz.</source>
        <translation>Every entry is set to m = %1.</translation>
    </message>
    <message>
        <source>BMTabla[%1] = 0: a kötőjelnél, CR-nél és LF-nél mindig 0.</source>
        <translation>BMTabla[%1] = 0: the hyphen, CR and LF always get 0.</translation>
    </message>
    <message>
        <source>A minta %1. karaktere %2, a bejegyzése most %3.</source>
        <translation>Pattern character %1 is %2; its entry is now %3.</translation>
    </message>
    <message>
        <source>Ez még m, ezért BMTabla[%1] = m − %2 = %3.</source>
        <translation>That is still m, so BMTabla[%1] = m − %2 = %3.</translation>
    </message>
    <message>
        <source>(a minta vége után)</source>
        <translation>(past the end of the pattern)</translation>
    </message>
    <message>
        <source>KMPTabla[%1] = ?</source>
        <translation>KMPTabla[%1] = ?</translation>
    </message>
    <message>
        <source>BMTabla[%1] = ?</source>
        <translation>BMTabla[%1] = ?</translation>
    </message>
    <message>
        <source>többi = ?</source>
        <translation>other = ?</translation>
    </message>
    <message>
        <source>A mintában nem szereplő karakter bejegyzését semmi sem írja át.</source>
        <translation>Nothing overwrites the entry of a character that is not in the pattern.</translation>
    </message>
</context>
<context>
    <name>szk::Tablacimke</name>
    <message>
        <source>KMPTabla:</source>
        <translation>KMPTabla:</translation>
    </message>
    <message>
        <source>BMTabla:</source>
        <translation>BMTabla:</translation>
    </message>
    <message>
        <source>többi:%1</source>
        <translation>other:%1</translation>
    </message>
    <message>
        <source>(előző minta: %1):</source>
        <translation>(earlier pattern %1):</translation>
    </message>
    <message>
        <source>Még nincs tábla: a Keress! építi fel.</source>
        <translation>No table yet: Search! builds it.</translation>
    </message>
    <message>
        <source>i, P[i]</source>
        <translation>i, P[i]</translation>
    </message>
    <message>
        <source>KMPTabla[i]</source>
        <translation>KMPTabla[i]</translation>
    </message>
    <message>
        <source>karakter</source>
        <translation>character</translation>
    </message>
    <message>
        <source>BMTabla</source>
        <translation>BMTabla</translation>
    </message>
    <message>
        <source>többi</source>
        <translation>other</translation>
    </message>
    <message>
        <source>A mintamező azóta megváltozott: ez a tábla az előző mintáé, a következő Keress! építi újra.</source>
        <translation>The pattern field has changed since: this table belongs to the earlier pattern, and the next Search! builds it again.</translation>
    </message>
    <message>
        <source>Minta: %1 (m = %2)</source>
        <translation>Pattern: %1 (m = %2)</translation>
    </message>
    <message>
        <source>A teljes tábla, minden bejegyzéssel</source>
        <translation>The whole table, every entry</translation>
    </message>
    <message>
        <source>A teljes tábla</source>
        <translation>The whole table</translation>
    </message>
    <message>
        <source>KMPTabla – a teljes tábla</source>
        <translation>KMPTabla – the whole table</translation>
    </message>
    <message>
        <source>BMTabla – a teljes tábla</source>
        <translation>BMTabla – the whole table</translation>
    </message>
    <message>
        <source>A tábla épül; a teljes tábla a ⋯ gombbal látszik.</source>
        <translation>The table is being built; the ⋯ button shows the whole table.</translation>
    </message>
</context>
<context>
    <name>szk::Tevhit</name>
    <message>
        <source>a minta hosszával lépett a tábla helyett</source>
        <translation>moved by the pattern&apos;s length instead of the table</translation>
    </message>
    <message>
        <source>eggyel lépett a tábla helyett</source>
        <translation>moved by one instead of the table</translation>
    </message>
    <message>
        <source>a minta eltérő karakterének bejegyzésével lépett a szövegé helyett</source>
        <translation>moved by the entry of the pattern&apos;s mismatched character instead of the text&apos;s</translation>
    </message>
    <message>
        <source>eggyel a helyes hely mellé mutatott</source>
        <translation>pointed one beside the right place</translation>
    </message>
    <message>
        <source>a karakter bal szélső előfordulásából számolt a jobb szélső helyett</source>
        <translation>counted from the character&apos;s leftmost occurrence instead of the rightmost</translation>
    </message>
    <message>
        <source>a minta egy karakterét m-en hagyta</source>
        <translation>left a pattern character at m</translation>
    </message>
    <message>
        <source>eggyel elcsúszott a helyes bejegyzéstől</source>
        <translation>one off the right entry</translation>
    </message>
    <message>
        <source>kihagyta az illesztésenkénti egy további hasonlítást</source>
        <translation>left out the one further comparison per alignment</translation>
    </message>
    <message>
        <source>kihagyta az átlépések hasonlításait</source>
        <translation>left out the skips&apos; comparisons</translation>
    </message>
    <message>
        <source>eggyel eltévesztette a számot</source>
        <translation>missed the number by one</translation>
    </message>
    <message>
        <source>Gyakori tévedés: %1</source>
        <translation>Common mistake: %1</translation>
    </message>
</context>
<context>
    <name>szk::TfmTalalo</name>
    <message>
        <source>Vetítő</source>
        <translation>Projector</translation>
    </message>
    <message>
        <source>Vetítéshez: erősebb kiemelés, vastagabb és nagyobb jelek</source>
        <translation>For a projector: heavier highlight, thicker and larger marks</translation>
    </message>
    <message>
        <source>Nagyítás (Ctrl+plusz, Ctrl+mínusz, Ctrl+0, Ctrl+görgő; F11: az egész képernyő)</source>
        <translation>Zoom (Ctrl+plus, Ctrl+minus, Ctrl+0, Ctrl+wheel; F11: the whole screen)</translation>
    </message>
    <message>
        <source>Nagyítás</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Nagyítás: %1 % – ennyi fér el a képernyőn.</source>
        <translation>Zoom: %1 % – as much as fits on the screen.</translation>
    </message>
    <message>
        <source>Szövegkeresések</source>
        <translation>Text Searches</translation>
    </message>
    <message>
        <source>Hatékony szövegminta-kereső algoritmusok</source>
        <translation>Efficient algorithms for finding a pattern in a text</translation>
    </message>
    <message>
        <source>Szövegkereső algoritmusok</source>
        <translation>Text search algorithms</translation>
    </message>
    <message>
        <source>KMP:</source>
        <translation>KMP:</translation>
    </message>
    <message>
        <source>BM:</source>
        <translation>BM:</translation>
    </message>
    <message>
        <source>Minta:</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>Hasonlításszám:</source>
        <translation>Comparisons:</translation>
    </message>
    <message>
        <source>Keress!</source>
        <translation>Search!</translation>
    </message>
    <message>
        <source>&amp;Vége</source>
        <translation>Q&amp;uit</translation>
    </message>
    <message>
        <source>Tovább!</source>
        <translation>Next!</translation>
    </message>
    <message>
        <source>&amp;Fájlbetöltés</source>
        <translation>&amp;Load file</translation>
    </message>
    <message>
        <source>Tempó:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>&amp;Szünet</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Lépés</source>
        <translation>&amp;Step</translation>
    </message>
    <message>
        <source>Milyen gyorsan lépjen a keresés</source>
        <translation>How fast the search steps</translation>
    </message>
    <message>
        <source>Megállítja a keresést a következő lépésnél; újra megnyomva továbbengedi</source>
        <translation>Holds the search at its next step; pressed again, lets it go on</translation>
    </message>
    <message>
        <source>Szünet alatt egyetlen lépést enged</source>
        <translation>While paused, lets one step go</translation>
    </message>
    <message>
        <source>Kísérle&amp;t</source>
        <translation>E&amp;xperiment</translation>
    </message>
    <message>
        <source>Mindkét keresés sok, a felső szövegből kivágott mintával: hasonlításszámok grafikonon és táblázatban</source>
        <translation>Both searches with many patterns cut out of the upper text: comparison counts in a chart and a table</translation>
    </message>
    <message>
        <source>Kísérlet</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>&amp;Kérdez</source>
        <translation>&amp;Quiz</translation>
    </message>
    <message>
        <source>Minden eltolás előtt megkérdezi, hová lép a keresés</source>
        <translation>Before every shift, asks where the search goes</translation>
    </message>
    <message>
        <source>UTF-8: átalakítva</source>
        <translation>UTF-8: converted</translation>
    </message>
    <message>
        <source>Bájtra pontosan</source>
        <translation>Exact bytes</translation>
    </message>
    <message>
        <source>A fájl UTF-8 kódolású volt, Windows-1250-re alakítva töltődött be</source>
        <translation>The file was in UTF-8; it was converted to Windows-1250 as it loaded</translation>
    </message>
    <message>
        <source>Ugyanazt a fájlt tölti be újra bájtra pontosan, átalakítás nélkül</source>
        <translation>Loads the same file again byte for byte, without converting it</translation>
    </message>
    <message>
        <source>&amp;Magyarázat</source>
        <translation>&amp;Explanation</translation>
    </message>
    <message>
        <source>A lépések magyarázata és visszajátszása a jobb oldalon</source>
        <translation>The steps explained and replayed, on the right</translation>
    </message>
    <message>
        <source>Knuth-Morris-Pratt</source>
        <translation>Knuth-Morris-Pratt</translation>
    </message>
    <message>
        <source>Boyer-Moore</source>
        <translation>Boyer-Moore</translation>
    </message>
    <message>
        <source>A szövegminta, amit keres</source>
        <translation>The text pattern you look for</translation>
    </message>
    <message>
        <source>A szöveg, amit keres</source>
        <translation>The text you look for</translation>
    </message>
    <message>
        <source>A szöveg, amiben keres. Elválasztást is alkalmazhat.</source>
        <translation>The text you search in. It may have words hyphenated at line ends.</translation>
    </message>
    <message>
        <source>Knuth-Morris-Pratt kereső algoritmusa</source>
        <translation>The Knuth-Morris-Pratt search algorithm</translation>
    </message>
    <message>
        <source>Boyer-Moore kereső algoritmusa</source>
        <translation>The Boyer-Moore search algorithm</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quits the program</translation>
    </message>
    <message>
        <source>Fájlból töltheti be, amiben keres</source>
        <translation>Loads the text to search in from a file</translation>
    </message>
    <message>
        <source>Minta</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>KMP szöveg</source>
        <translation>KMP text</translation>
    </message>
    <message>
        <source>BM szöveg</source>
        <translation>BM text</translation>
    </message>
    <message>
        <source>Tempó</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>KMP eltolási tábla</source>
        <translation>KMP shift table</translation>
    </message>
    <message>
        <source>BM eltolási tábla</source>
        <translation>BM shift table</translation>
    </message>
    <message>
        <source>A KMP keresés folytatása</source>
        <translation>Continues the KMP search</translation>
    </message>
    <message>
        <source>A Boyer-Moore keresés folytatása</source>
        <translation>Continues the Boyer-Moore search</translation>
    </message>
    <message>
        <source>Hasonlításszám: %1</source>
        <translation>Comparisons: %1</translation>
    </message>
    <message>
        <source>A keresés leállt: a szöveg megváltozott</source>
        <translation>Search stopped: the text was changed</translation>
    </message>
    <message>
        <source>Egy lépés: várakozás nélkül</source>
        <translation>One step: no waiting</translation>
    </message>
    <message>
        <source>Egy lépés: %1 ms</source>
        <translation>One step: %1 ms</translation>
    </message>
    <message>
        <source>Open existing file</source>
        <translation>Open existing file</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>A fájlmegnyitás sikertelen.</source>
        <translation>Opening the file failed.</translation>
    </message>
    <message>
        <source>Betöltés: %1</source>
        <translation>Loading: %1</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A szöveg megjelenítése: %1</source>
        <translation>Showing the text: %1</translation>
    </message>
    <message>
        <source>&amp;Megnyitás…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>M&amp;entés…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Példák</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Kész példák: a minta és a két szöveg egyszerre</source>
        <translation>Ready-made examples: the pattern and both texts at once</translation>
    </message>
    <message>
        <source>Lecke</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>A minta, a két szöveg és a beállítások leckefájlba mentve vagy onnan</source>
        <translation>The pattern, both texts and the settings, saved to a lesson file or opened from one</translation>
    </message>
    <message>
        <source>Szövegkeresések-lecke</source>
        <translation>Text Searches lesson</translation>
    </message>
    <message>
        <source>Lecke mentése</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>Lecke megnyitása</source>
        <translation>Open lesson</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>A lecke sávjának elrejtése</source>
        <translation>Hide the lesson’s strip</translation>
    </message>
    <message>
        <source>Elrejtés</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>A lecke címe és megjegyzése</source>
        <translation>The lesson’s title and note</translation>
    </message>
    <message>
        <source>&amp;Gyakorlás</source>
        <translation>Prac&amp;tice</translation>
    </message>
    <message>
        <source>Célok, amelyeket egy jól választott mintával és szöveggel teljesíthet</source>
        <translation>Goals you meet with a well chosen pattern and text</translation>
    </message>
    <message>
        <source>&amp;Véletlen szöveg…</source>
        <translation>&amp;Random text…</translation>
    </message>
    <message>
        <source>Moodle-&amp;kvíz mentése…</source>
        <translation>Save Moodle &amp;quiz…</translation>
    </message>
    <message>
        <source>Moodle-kvíz mentése</source>
        <translation>Save Moodle quiz</translation>
    </message>
    <message>
        <source>GIFT-kvíz</source>
        <translation>GIFT quiz</translation>
    </message>
    <message>
        <source>&amp;Cím:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>Megje&amp;gyzés:</source>
        <translation>Not&amp;e:</translation>
    </message>
</context>
<context>
    <name>szk::Vegrehajto</name>
    <message>
        <source>Végrehajtás</source>
        <translation>Perform</translation>
    </message>
    <message>
        <source>Végre&amp;hajtás</source>
        <translation>Per&amp;form</translation>
    </message>
    <message>
        <source>Ön hajtja végre a keresést lépésről lépésre, és megtippelheti a hasonlítások számát</source>
        <translation>You perform the search step by step, and may guess how many comparisons it makes</translation>
    </message>
    <message>
        <source>Lépésenként</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>Minden lépés előtt Ön kattint a karakterre, amelyet a keresés hasonlít; új illesztésnél (KMP) a minta első karakterének helyére, átlépésnél (BM) oda, ahová az átlépés érkezik</source>
        <translation>Before every step you click the character the search compares; for a new alignment (KMP) where the pattern’s first character goes, for a skip (BM) where the skip lands</translation>
    </message>
    <message>
        <source>Nem tudom</source>
        <translation>Don&apos;t know</translation>
    </message>
    <message>
        <source>Visszajátszás</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>A helyes futás lépései a magyarázó panelen</source>
        <translation>The right run’s steps in the explanation panel</translation>
    </message>
    <message>
        <source>Ti&amp;pp, hány hasonlítás lesz:</source>
        <translation>&amp;Guess the comparisons:</translation>
    </message>
    <message>
        <source>Tipp: a következő parancs hasonlításai</source>
        <translation>Guess: the next command’s comparisons</translation>
    </message>
    <message>
        <source>A következő Keress! vagy Tovább! hasonlításainak száma; üresen nincs tipp</source>
        <translation>How many comparisons the next Search! or Next! makes; empty: no guess</translation>
    </message>
    <message>
        <source>Pontszám</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Visszajelzés</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>A gyakorlat véget ért: a sáv bezárult.</source>
        <translation>The exercise ended: the strip was closed.</translation>
    </message>
    <message>
        <source>Nem számít: közben új keresés indult.</source>
        <translation>Not counted: a new search started meanwhile.</translation>
    </message>
    <message>
        <source>Kattintson a karakterre, amelyet az első lépés olvas.</source>
        <translation>Click the character the first step reads.</translation>
    </message>
    <message>
        <source>A tipp nem hasonlításszám: „%1”; ez a parancs nem számít tippnek.</source>
        <translation>The guess is not a count of comparisons: “%1”; this command is not taken as guessed.</translation>
    </message>
    <message>
        <source>(A gyakorlat csak az első %1 lépést kérdezte.)</source>
        <translation>(The exercise asked only the first %1 steps.)</translation>
    </message>
    <message>
        <source>Jó lépés. (%1 / %2)</source>
        <translation>Right step. (%1 / %2)</translation>
    </message>
    <message>
        <source>az illesztés az %1. karakternél kezdődik</source>
        <translation>the alignment starts at character %1</translation>
    </message>
    <message>
        <source>az illesztés a %1. karakternél kezdődik</source>
        <translation>the alignment starts at character %1</translation>
    </message>
    <message>
        <source>az átlépés az %1. karaktert olvassa</source>
        <translation>the skip reads character %1</translation>
    </message>
    <message>
        <source>az átlépés a %1. karaktert olvassa</source>
        <translation>the skip reads character %1</translation>
    </message>
    <message>
        <source>a keresés az %1. karaktert hasonlítja</source>
        <translation>the search compares character %1</translation>
    </message>
    <message>
        <source>a keresés a %1. karaktert hasonlítja</source>
        <translation>the search compares character %1</translation>
    </message>
    <message>
        <source>Nem jó: %1.</source>
        <translation>Not quite: %1.</translation>
    </message>
    <message>
        <source>A helyes lépés: %1.</source>
        <translation>The right step: %1.</translation>
    </message>
    <message>
        <source>(✗: az Ön válasza, ✓: a helyes hely.)</source>
        <translation>(✗: your answer, ✓: the right place.)</translation>
    </message>
    <message>
        <source>%1 – Jó lépések: %2 / %3</source>
        <translation>%1 – Right steps: %2 / %3</translation>
    </message>
    <message>
        <source>A gyakorlat elmaradt: a szöveg megváltozott.</source>
        <translation>The exercise was dropped: the text changed.</translation>
    </message>
    <message>
        <source>%1 – %2. lépés: hová kattint?</source>
        <translation>%1 – step %2: where do you click?</translation>
    </message>
    <message>
        <source>Indítson egy keresést.</source>
        <translation>Start a search.</translation>
    </message>
    <message>
        <source>Lépések – KMP: %1 / %2, BM: %3 / %4
Tippek – KMP: %5 / %6, BM: %7 / %8</source>
        <translation>Steps – KMP: %1 / %2, BM: %3 / %4
Guesses – KMP: %5 / %6, BM: %7 / %8</translation>
    </message>
    <message>
        <source>%1. lépés</source>
        <translation>step %1</translation>
    </message>
    <message>
        <source>A parancs hasonlításszáma</source>
        <translation>The command&apos;s comparison count</translation>
    </message>
</context>
<context>
    <name>szk::VeletlenDialogus</name>
    <message>
        <source>Véletlen szöveg</source>
        <translation>Random text</translation>
    </message>
    <message>
        <source>Az ábécé betűi (a-tól):</source>
        <translation>Letters of the alphabet (from a):</translation>
    </message>
    <message>
        <source>ékezetes magánhangzókkal (á, é, í, ó, ö, ő, ú, ü, ű)</source>
        <translation>with the accented vowels (á, é, í, ó, ö, ő, ú, ü, ű)</translation>
    </message>
    <message>
        <source>A szöveg hossza:</source>
        <translation>Length of the text:</translation>
    </message>
    <message>
        <source>kötőjeles sortörésekkel (- CR LF)</source>
        <translation>with hyphenated line breaks (- CR LF)</translation>
    </message>
    <message>
        <source>A minta hossza:</source>
        <translation>Length of the pattern:</translation>
    </message>
    <message>
        <source>a minta előfordul a szövegben</source>
        <translation>the pattern occurs in the text</translation>
    </message>
    <message>
        <source>Ugyanaz a mag ugyanazt a szöveget és mintát adja</source>
        <translation>The same seed gives the same text and pattern</translation>
    </message>
    <message>
        <source>Új mag</source>
        <translation>New seed</translation>
    </message>
    <message>
        <source>Mag:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Betöltés</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>szk::VersenyLap</name>
    <message>
        <source>A felső szöveg</source>
        <translation>The upper text</translation>
    </message>
    <message>
        <source>Véletlen, %1 betű</source>
        <translation>Random, %1 letters</translation>
    </message>
    <message>
        <source>Változat nélkül</source>
        <translation>No variant</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>T&amp;empó:</source>
        <translation>Te&amp;mpo:</translation>
    </message>
    <message>
        <source>&amp;Lépés</source>
        <translation>S&amp;tep</translation>
    </message>
    <message>
        <source>Min versenyez a két keresés: a felső szövegen, egy véletlen szövegen (a Mag szerint) vagy egy példa szövegén</source>
        <translation>What the two searches race on: the upper text, a random text (by the Seed) or an example&apos;s text</translation>
    </message>
    <message>
        <source>Egy hasonlítás ideje; 0: várakozás nélkül</source>
        <translation>The time of one comparison; 0: no waiting</translation>
    </message>
    <message>
        <source>A mintamező mintájával új versenyt indít</source>
        <translation>Starts a new race with the pattern field&apos;s pattern</translation>
    </message>
    <message>
        <source>Lenyomva a verseny áll; a Lépés egy hasonlítást enged tovább</source>
        <translation>While down the race stands still; Step lets one comparison through</translation>
    </message>
    <message>
        <source>Mindenki egy hasonlítással továbblép</source>
        <translation>Every runner moves on by one comparison</translation>
    </message>
    <message>
        <source>Ugyanaz a verseny elölről</source>
        <translation>The same race from the start</translation>
    </message>
    <message>
        <source>Soronként egy keresés: a szöveg sávja a mostani illesztéssel, alatta a hőtérkép: minél sötétebb, annál több hasonlítás olvasta</source>
        <translation>One search a row: the text&apos;s strip with the current alignment, below it the heat map: the darker, the more comparisons read it</translation>
    </message>
    <message>
        <source>Egy tankönyvi változat is versenyez a két kereséssel</source>
        <translation>A textbook variant races the two searches too</translation>
    </message>
    <message>
        <source>A verseny szövege</source>
        <translation>The race&apos;s text</translation>
    </message>
    <message>
        <source>Változat</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Tempó</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Verseny</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Hiba: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>%1 hosszú minta, %2, %3 karakter.</source>
        <extracomment>%1 the pattern&apos;s length, %2 the text&apos;s name, %3 its length.</extracomment>
        <translation>Pattern of %1 characters, %2, %3 characters.</translation>
    </message>
    <message>
        <source>Vége: %1.</source>
        <translation>End: %1.</translation>
    </message>
    <message>
        <source>Most: %1.</source>
        <translation>Now: %1.</translation>
    </message>
    <message>
        <source>%1, %2 karakter · mintahossz: %3 · egy minta</source>
        <extracomment>%1 the text&apos;s name, %2 its length, %3 the pattern&apos;s length.</extracomment>
        <translation>%1, %2 characters · pattern length: %3 · one pattern</translation>
    </message>
    <message>
        <source> · %1 hasonlítás után</source>
        <translation> · after %1 comparisons</translation>
    </message>
    <message>
        <source>In&amp;dul</source>
        <translation>&amp;Begin</translation>
    </message>
    <message>
        <source>Szüne&amp;t</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>Ú&amp;jra</source>
        <translation>Re&amp;wind</translation>
    </message>
</context>
<context>
    <name>szk::VersenyNezet</name>
    <message>
        <source>fej fej mellett</source>
        <translation>neck and neck</translation>
    </message>
    <message>
        <source>a %1 %2 hasonlítással előrébb</source>
        <extracomment>%1 the leader&apos;s name (KMP, BM, a variant), %2 how many comparisons.</extracomment>
        <translation>%1 is %2 comparisons ahead</translation>
    </message>
    <message>
        <source>%1: kész, %2 hasonlítás · %3. hely</source>
        <translation>%1: finished, %2 comparisons · place %3</translation>
    </message>
    <message>
        <source>%1: %2 hasonlítás</source>
        <translation>%1: %2 comparisons</translation>
    </message>
    <message>
        <source>hasonlítás karakterenként:</source>
        <translation>comparisons a character:</translation>
    </message>
</context>
</TS>
