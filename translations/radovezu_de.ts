<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../shell/AboutBox.cpp" line="+98"/>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar.</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <location filename="../shell/Maker.h" line="+16"/>
        <source>This program is protected by copyright and may not be redistributed.</source>
        <translation>Dieses Programm ist urheberrechtlich geschützt und darf nicht weitergegeben werden.</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../toolkit/SpokenNumbers.cpp" line="+184"/>
        <source>about %1</source>
        <extracomment>A number a box shows in full, rounded; %1 is the rounded number</extracomment>
        <translation>etwa %1</translation>
    </message>
    <message>
        <location filename="../toolkit/AccessibleControls.cpp" line="+273"/>
        <source>%1. %2</source>
        <extracomment>A slider&apos;s value said before what it describes</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/WindowSystemStart.cpp" line="+69"/>
        <source>no display is set: DISPLAY names none</source>
        <translation>keine Anzeige gesetzt: DISPLAY nennt keine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot open display &quot;%1&quot;</source>
        <translation>kann die Anzeige „%1“ nicht öffnen</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>cannot load the window system plugin &quot;%1&quot;</source>
        <translation>kann das Fenstersystem-Plugin „%1“ nicht laden</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="+73"/>
        <source>cannot write the output: %1</source>
        <translation>kann die Ausgabe nicht schreiben: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Learn radioactive dating with decay curves.
Started without options, the program opens its window.</source>
        <translation>Radioaktive Altersbestimmung mit Zerfallskurven lernen.
Ohne Optionen gestartet, öffnet das Programm sein Fenster.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print this usage and exit.</source>
        <translation>Diese Hilfe ausgeben und beenden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print the program&apos;s version and exit.</source>
        <translation>Die Version des Programms ausgeben und beenden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the style sheet &apos;%1&apos; is not a regular file</source>
        <translation>das Stylesheet „%1“ ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>CurveFile</name>
    <message>
        <location filename="../sessions/CurveFileMessage.cpp" line="+98"/>
        <source>The curve file &quot;%1&quot; could not be created: %2.</source>
        <translation>Die Kurvendatei „%1“ konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The curve file &quot;%1&quot; could not be written: %2.</source>
        <translation>Die Kurvendatei „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The curve file &quot;%1&quot; could not be read: %2.</source>
        <translation>Die Kurvendatei „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>No such file or directory</source>
        <translation>die Datei oder der Ordner existiert nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permission denied</source>
        <translation>der Zugriff wurde verweigert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not permitted</source>
        <translation>der Vorgang ist nicht erlaubt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>an ihrer Stelle steht ein Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No space left on device</source>
        <translation>auf dem Datenträger ist kein Platz mehr frei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disk quota exceeded</source>
        <translation>das Speicherkontingent ist erschöpft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read-only file system</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large</source>
        <translation>die Datei überschreitet die erlaubte Größe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>der Pfad führt über zu viele symbolische Verknüpfungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>der Dateiname ist zu lang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File exists</source>
        <translation>die Datei existiert bereits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device or resource busy</source>
        <translation>das Gerät oder die Ressource ist belegt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text file busy</source>
        <translation>die Datei wird von einem laufenden Programm belegt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid cross-device link</source>
        <translation>die Datei lässt sich nicht auf ein anderes Dateisystem verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device or address</source>
        <translation>das Gerät oder die Adresse existiert nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device</source>
        <translation>das Gerät existiert nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource temporarily unavailable</source>
        <translation>die Ressource ist vorübergehend nicht verfügbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files</source>
        <translation>das Programm hat zu viele Dateien geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files in system</source>
        <translation>im System sind zu viele Dateien geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot allocate memory</source>
        <translation>es ist nicht genug Arbeitsspeicher frei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>beim Lesen oder Schreiben des Datenträgers trat ein Fehler auf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stale file handle</source>
        <translation>der Verweis auf die Datei ist veraltet</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>it holds no points</source>
        <translation>sie enthält keine Punkte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 is cut off</source>
        <translation>Zeile %1 ist unvollständig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 is not a pair of numbers</source>
        <translation>Zeile %1 ist kein Zahlenpaar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a hard link to another file, which would change too</source>
        <translation>sie ist ein harter Link auf eine andere Datei, die sich mitändern würde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another program changed it meanwhile</source>
        <translation>ein anderes Programm hat sie inzwischen geändert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another user&apos;s file of that name is in the way</source>
        <translation>eine gleichnamige Datei eines anderen Benutzers steht im Weg</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>The old curve file was kept.</source>
        <translation>Die alte Kurvendatei bleibt unverändert.</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>CurveSound</name>
    <message>
        <location filename="../sessions/CurveSound.cpp" line="+98"/>
        <source>curve sound on</source>
        <translation>Kurventon an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>curve sound unavailable on this computer</source>
        <translation>Kurventon auf diesem Computer nicht verfügbar</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>curve sound off</source>
        <translation>Kurventon aus</translation>
    </message>
</context>
<context>
    <name>DemonstrationHelpPage</name>
    <message>
        <location filename="../shell/DemonstrationHelpPage.cpp" line="+54"/>
        <source>Help Demonstrations</source>
        <translation>Hilfe zur Demonstration</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Directions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1. Radovezu is a method which is used to determine the age of a sample. Usually the ratio of carbon 14 to carbon 12 is used for most organic samples. However, other isotope ratios can be used.</source>
        <translation>1. Radovezu ist ein Verfahren, mit dem man das Alter einer Probe bestimmt. Bei den meisten organischen Proben nutzt man das Verhältnis von Kohlenstoff-14 zu Kohlenstoff-12. Es lassen sich aber auch andere Isotopenverhältnisse verwenden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>2.Set the ratio on the vertical scale. Adjust the horizontal scale until it intersect the graph. Compare your value with the exact value.</source>
        <translation>2. Stelle links den Anteil ein und schiebe den unteren Regler, bis die Linie die Kurve schneidet. Vergleiche deinen Wert mit dem wahren Wert.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>2.Set the ratio on the vertical scale. Adjust the horizontal scale until it intersect the graph. The age of the sample is given on the horizontal scale.</source>
        <translation>2. Stelle links den Anteil ein und schiebe den unteren Regler, bis die Linie die Kurve schneidet. Das Alter der Probe liest du auf der Zeitachse ab.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>3.You may select other samples to experiment with.Graphic solutions contain errors. </source>
        <translation>3. Probiere auch andere Proben aus. Grafische Lösungen sind fehlerbehaftet. Zahlen schreibst du mit Punkt, nicht mit Komma, zum Beispiel 4.45.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the re-plot button.</source>
        <translation>4. Wird die Kurve gelöscht, während du die roten Linien bewegst, kannst du sie mit der Schaltfläche Zeichnen neu zeichnen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next demonstration.</source>
        <translation>5. Mit der Schaltfläche Löschen entfernst du die Kurve, bevor du eine neue Demonstration beginnst.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DemonstrationWindow</name>
    <message>
        <location filename="../sessions/DemonstrationWindow.cpp" line="+18"/>
        <source>Radovezu Demonstration</source>
        <translation>Radovezu Demonstration</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot/Re-Plot</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear Plot</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Experimental Values </source>
        <translation>Abgelesene Werte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ratio-Value</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Experimental Values, ratio value</source>
        <translation>Abgelesene Werte, Anteil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time-Value</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Experimental Values, time value</source>
        <translation>Abgelesene Werte, Zeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Actual Values</source>
        <translation>Wahre Werte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ratio</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time(Age)</source>
        <translation>Zeit (Alter)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Actual Values, time, age</source>
        <translation>Wahre Werte, Zeit, Alter</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Actual Values, Ratio</source>
        <translation>Wahre Werte, Anteil</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <location filename="../toolkit/FrameWindow.cpp" line="+268"/>
        <source>%1, %2</source>
        <extracomment>The frame&apos;s name for screen readers: the program&apos;s title, then the window in front</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>GeneralHelpPage</name>
    <message>
        <location filename="../shell/GeneralHelpPage.cpp" line="+48"/>
        <source>Help 1 -- General Information</source>
        <translation>Hilfe 1, Allgemeine Hinweise</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Wähle entweder die Demonstration oder die Übungsaufgaben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3. Other software is available at:  </source>
        <translation>3. Weitere Programme gibt es unter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Other software is available at</source>
        <translation>3. Weitere Programme gibt es unter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>4. This program was designed by </source>
        <translation>4. Dieses Programm wurde entworfen von </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5. Direct all questions to:</source>
        <translation>5. Richte alle Fragen an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5. Direct all questions to</source>
        <translation>5. Richte alle Fragen an</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help 1, General Information</source>
        <translation>Hilfe 1, Allgemeine Hinweise</translation>
    </message>
</context>
<context>
    <name>GraphPanel</name>
    <message>
        <location filename="../graph/GraphPanel.cpp" line="+39"/>
        <source>Ratio (relative)</source>
        <translation>Anteil (relativ)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time (days)</source>
        <translation>Zeit (Tage)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ratio cursor</source>
        <translation>Cursor für den Anteil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time cursor</source>
        <translation>Cursor für die Zeit</translation>
    </message>
    <message>
        <location filename="../sessions/PlotWindow.cpp" line="+82"/>
        <source>Decay curve graph</source>
        <translation>Diagramm der Zerfallskurve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The ratio of the isotope left, 1 at the top and 0 at the bottom, against time in the unit the time axis names; the red dotted lines are the ratio and time cursors.</source>
        <translation>Der verbliebene Anteil des Isotops, oben 1 und unten 0, aufgetragen über der Zeit in der Einheit, die an der Zeitachse steht; die rot gepunkteten Linien sind die Cursor für Anteil und Zeit.</translation>
    </message>
</context>
<context>
    <name>Isotopes</name>
    <message>
        <location filename="../sessions/IsotopeOptions.cpp" line="+13"/>
        <source>Select Isotope</source>
        <translation>Isotop wählen</translation>
    </message>
    <message>
        <location filename="../model/Isotopes.h" line="+60"/>
        <source>Iodine 131 (8.04 days)</source>
        <translation>Iod-131 (8.04 Tage)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Phosphorus 32 (14.28 days)</source>
        <translation>Phosphor-32 (14.28 Tage)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Strontium 90 (29.1 yrs.)</source>
        <translation>Strontium-90 (29.1 Jahre)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Carbon 14 (5715 yrs)</source>
        <translation>Kohlenstoff-14 (5715 Jahre)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cobalt  60 (5.27 yrs)</source>
        <translation>Cobalt-60 (5.27 Jahre)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Uranium 234  (245000 yrs)</source>
        <translation>Uran-234 (245000 Jahre)</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Time (days)</source>
        <translation>Zeit (Tage)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time x 10 (years)</source>
        <translation>Zeit × 10 (Jahre)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time x 1000 (years)</source>
        <translation>Zeit × 1000 (Jahre)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time  (years)</source>
        <translation>Zeit (Jahre)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time x 100000 (years)</source>
        <translation>Zeit × 100000 (Jahre)</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <location filename="../sessions/Keys.cpp" line="+64"/>
        <source>%1, %2</source>
        <extracomment>Two keys or more, one after the other</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../sessions/Keys.h" line="+91"/>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shift+Tab</source>
        <translation>Umschalt+Tab</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ctrl+Page Up</source>
        <translation>Strg+Bild auf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Page Down</source>
        <translation>Strg+Bild ab</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ctrl+Tab</source>
        <translation>Strg+Tab</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shift+F1</source>
        <translation>Umschalt+F1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Ctrl+Shift+Tab</source>
        <translation>Strg+Umschalt+Tab</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ctrl+W</source>
        <translation>Strg+W</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+F4</source>
        <translation>Strg+F4</translation>
    </message>
</context>
<context>
    <name>KeyTexts</name>
    <message>
        <location filename="../sessions/KeyTexts.cpp" line="+33"/>
        <source>%1, %2</source>
        <extracomment>What the cursor&apos;s keys do, one after another</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1.</source>
        <extracomment>The end of a sentence</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1. %2</source>
        <extracomment>A cursor&apos;s description, then what its keys do</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <location filename="../sessions/Keys.h" line="-58"/>
        <source>Control with an arrow moves it by a thousandth</source>
        <translation>Steuerung mit einem Pfeil bewegt ihn um ein Tausendstel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control with an arrow moves it by a hundredth of the axis&apos;s unit</source>
        <translation>Steuerung mit einem Pfeil bewegt ihn um ein Hundertstel der Einheit der Achse</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Page Up and Page Down by a hundredth</source>
        <extracomment>Follows how Control with an arrow moves the cursor</extracomment>
        <translation>Bild auf und Bild ab um ein Hundertstel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page Up and Page Down by a tenth</source>
        <extracomment>Follows how Control with an arrow moves the cursor</extracomment>
        <translation>Bild auf und Bild ab um ein Zehntel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Control with them to the next tenth</source>
        <extracomment>&quot;them&quot; are Page Up and Page Down, told just before</extracomment>
        <translation>Steuerung mit ihnen zum nächsten Zehntel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Control with them to the next whole unit</source>
        <extracomment>&quot;them&quot; are Page Up and Page Down, told just before</extracomment>
        <translation>Steuerung mit ihnen zur nächsten ganzen Einheit</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 plays the whole curve as sound</source>
        <translation>%1 spielt die ganze Kurve als Ton ab</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 switches the sound on or off</source>
        <translation>%1 schaltet den Ton ein oder aus</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 lists every key</source>
        <translation>%1 nennt alle Tasten</translation>
    </message>
</context>
<context>
    <name>KeyboardPage</name>
    <message>
        <location line="-105"/>
        <source>The next or the previous control of the window, round from the last to the first.</source>
        <translation>Zum nächsten oder vorigen Element des Fensters, nach dem letzten wieder zum ersten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Move the cursor that has the focus by its smallest step. Up and Right raise its reading. Among the isotopes, choose the next or the previous one.</source>
        <translation>Bewegen den Cursor, der den Fokus hat, um seinen kleinsten Schritt. Auf und Rechts erhöhen seinen Wert. Bei den Isotopen wählen sie das nächste oder vorige.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ctrl+arrow keys</source>
        <translation>Strg+Pfeiltasten</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Move a cursor by a thousandth of ratio, or by a hundredth of the time axis&apos;s unit.</source>
        <translation>Bewegen einen Cursor um ein Tausendstel des Anteils oder um ein Hundertstel der Einheit der Zeitachse.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Move a cursor by a hundredth of ratio, or by a tenth of the time axis&apos;s unit.</source>
        <translation>Bewegen einen Cursor um ein Hundertstel des Anteils oder um ein Zehntel der Einheit der Zeitachse.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Move a cursor to the top or the bottom of the ratio axis, to the start or the end of the time axis.</source>
        <translation>Bewegen einen Cursor ganz nach oben oder unten auf der Achse des Anteils, an den Anfang oder das Ende der Zeitachse.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Press the button that has the focus, or open the link.</source>
        <translation>Drücken die Schaltfläche, die den Fokus hat, oder öffnen den Link.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter in the Time box</source>
        <translation>Eingabe im Feld Zeit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reach the menu bar. The arrow keys move along it, Enter chooses.</source>
        <translation>Führt in die Menüleiste. Die Pfeiltasten gehen darin weiter, Eingabe wählt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bring the next or the previous window to the front.</source>
        <translation>Holt das nächste oder vorige Fenster in den Vordergrund.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>In the practice, check the answer written there.</source>
        <translation>Prüft in den Übungsaufgaben die dort geschriebene Antwort.</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Move a cursor to the next tick of its axis, a tenth of ratio or a whole unit of time.</source>
        <translation>Bewegen einen Cursor zum nächsten Teilstrich seiner Achse, ein Zehntel des Anteils oder eine ganze Einheit der Zeit.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Open the help of the window in front.</source>
        <translation>Öffnet die Hilfe des Fensters im Vordergrund.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Switch the program&apos;s own voice on or off, which reads aloud what has the focus, for use without a screen reader.</source>
        <translation>Schaltet die eigene Stimme des Programms ein oder aus, die vorliest, was den Fokus hat, für die Arbeit ohne Bildschirmleser.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open this page from any window.</source>
        <translation>Öffnet diese Seite aus jedem Fenster.</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Close the window in front, where its title bar has a close box.</source>
        <translation>Schließt das Fenster im Vordergrund, wenn seine Titelleiste ein Schließfeld hat.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Play the whole curve as sound, from left to right. Any key stops it.</source>
        <translation>Spielt die ganze Kurve als Ton ab, von links nach rechts. Jede Taste hält sie an.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Switch the curve&apos;s sound on or off, a tone that follows the curve as the cursors move.</source>
        <translation>Schaltet den Ton der Kurve ein oder aus, einen Ton, der beim Bewegen der Cursor der Kurve folgt.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Close this page, or the About box.</source>
        <translation>Schließt diese Seite oder das Fenster Über Radovezu.</translation>
    </message>
    <message>
        <location filename="../shell/KeyboardPage.cpp" line="+45"/>
        <source>The keys of Radovezu</source>
        <translation>Die Tasten von Radovezu</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>KeysLine</name>
    <message>
        <location filename="../shell/KeysLine.cpp" line="+15"/>
        <source>%1 lists every key.</source>
        <translation>%1 zeigt alle Tasten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 plays the curve as sound, %2 switches it on or off.</source>
        <extracomment>%1 and %2 are keys; &quot;it&quot; is the curve&apos;s sound</extracomment>
        <translation>%1 spielt die Kurve als Ton ab, %2 schaltet ihn ein oder aus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 reads aloud.</source>
        <extracomment>%1 is a key that switches the program&apos;s own voice on or off</extracomment>
        <translation>%1 liest vor.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../shell/MainWindow.cpp" line="+30"/>
        <source>This computer has no voice for the program.</source>
        <extracomment>Shown at the foot of the frame when F9 finds no speech engine</extracomment>
        <translation>Dieser Computer hat keine Stimme für das Programm.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Demonstration</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Practice Samples</source>
        <translation>Übungsaufgaben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>own voice off</source>
        <translation>eigene Stimme aus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>own voice on</source>
        <translation>eigene Stimme ein</translation>
    </message>
</context>
<context>
    <name>PlotWindow</name>
    <message>
        <location filename="../sessions/PlotWindow.cpp" line="-10"/>
        <source>Plot or replot</source>
        <translation>Zeichnen</translation>
    </message>
</context>
<context>
    <name>PracticeHelpPage</name>
    <message>
        <location filename="../shell/PracticeHelpPage.cpp" line="+59"/>
        <source>Help Exercises</source>
        <translation>Hilfe zu den Übungsaufgaben</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Directions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1. Click the Make Sample button.Plot the graph.</source>
        <translation>1. Klicke auf Neue Probe und dann auf Zeichnen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2. Set the vertical scale using the Ratio value.</source>
        <translation>2. Stelle den Regler links auf den wahren Anteil.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3. Move the horizontal scale until it intersects the graph.</source>
        <translation>3. Schiebe den unteren Regler, bis die Linie die Kurve schneidet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4. If the graph is erased while moving the lines, use the Re-Plot button.</source>
        <translation>4. Wird die Kurve beim Verschieben der Linien gelöscht, klicke auf Zeichnen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>5. When you think you have the exact value for the age of  the sample, click the Check Answer button. The correct answer will be displayed in the box, and your %Error will also be displayed.</source>
        <translation>5. Hast du das Alter der Probe bestimmt, klicke auf Prüfen. Schreibe Zahlen mit Punkt, nicht mit Komma, zum Beispiel 8726.7. Dann erscheinen die richtige Antwort und dein prozentualer Fehler.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>6. %Error Scale:</source>
        <translation>6. Bewertung nach % Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>6. %Error Scale</source>
        <translation>6. Bewertung nach % Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expert                0 to 2.0</source>
        <translation>Experte             0 bis 2.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excellent         2.1 to 5.0</source>
        <translation>Sehr gut           2.1 bis 5.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good              5.1 to 8.0</source>
        <translation>Gut                    5.1 bis 8.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fair                8.1 to 10.0</source>
        <translation>Befriedigend    8.1 bis 10.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Poor              10.1 to 15.0</source>
        <translation>Schwach          10.1 bis 15.0</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <location filename="../sessions/PracticeWindow.cpp" line="+21"/>
        <source>Radovezu Practice</source>
        <translation>Radovezu Übungsaufgaben</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+8"/>
        <source>Experimental Ratio</source>
        <translation>Abgelesener Anteil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+6"/>
        <source>Actual Ratio</source>
        <translation>Wahrer Anteil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time(Age)</source>
        <translation>Zeit (Alter)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Time, exact age</source>
        <translation>Zeit, genaues Alter</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>% Error</source>
        <translation>% Fehler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Plot/Re-Plot</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Plot</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Get A Sample</source>
        <translation>Neue Probe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Answer</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Time, your answer</source>
        <translation>Zeit, deine Antwort</translation>
    </message>
    <message>
        <location filename="../sessions/PlotWindow.cpp" line="+98"/>
        <source>Write the number with a point, without commas, for example 8726.7</source>
        <translation>Schreibe die Zahl mit Punkt und ohne Komma, zum Beispiel 8726.7</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Write the number with the digits 0 to 9, for example 8726.7</source>
        <translation>Schreibe die Zahl mit den Ziffern 0 bis 9, zum Beispiel 8726.7</translation>
    </message>
</context>
<context>
    <name>SpokenKeyNames</name>
    <message>
        <location filename="../sessions/Keys.cpp" line="-51"/>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift+Tab</source>
        <translation>Umschalt+Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+arrow keys</source>
        <translation>Steuerung+Pfeiltasten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Page Up</source>
        <translation>Steuerung+Bild auf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Page Down</source>
        <translation>Steuerung+Bild ab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>Position 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter in the Time box</source>
        <translation>Eingabe im Feld Zeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Tab</source>
        <translation>Steuerung+Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Shift+Tab</source>
        <translation>Steuerung+Umschalt+Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+W</source>
        <translation>Steuerung+W</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+F4</source>
        <translation>Steuerung+F4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift+F1</source>
        <translation>Umschalt+F1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esc</source>
        <translation>Escape</translation>
    </message>
</context>
<context>
    <name>SpokenNumbers</name>
    <message>
        <location filename="../toolkit/SpokenNumbers.cpp" line="-96"/>
        <source>SPOKEN_DECIMALS</source>
        <extracomment>Translate as AS_A_NUMBER where the language says the decimals after the separator as one number (French: zéro virgule cinq cent quatre-vingt-huit), or as ONE_BY_ONE where it says them digit by digit (English: zero point five eight eight).</extracomment>
        <translation>ONE_BY_ONE</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 point %2</source>
        <extracomment>A number with decimals said aloud: %1 is its whole part, %2 its decimals. Where a screen reader&apos;s speech server would part the language&apos;s decimal sign from the digits, write the sign as a word (French: %1 virgule %2)</extracomment>
        <translation>%1 Komma %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>minus %1</source>
        <extracomment>A negative number said aloud; %1 is the number without its sign</extracomment>
        <translation>minus %1</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <location filename="../model/Isotopes.h" line="+13"/>
        <source>Iodine 131</source>
        <translation>Iod-131</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Phosphorus 32</source>
        <translation>Phosphor-32</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Strontium 90</source>
        <translation>Strontium-90</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Carbon 14</source>
        <translation>Kohlenstoff-14</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cobalt 60</source>
        <translation>Cobalt-60</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Uranium 234</source>
        <translation>Uran-234</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+10"/>
        <source>days</source>
        <translation>Tagen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>tens of years</source>
        <translation>Jahrzehnten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>thousands of years</source>
        <translation>Jahrtausenden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>hundreds of thousands of years</source>
        <translation>Hunderttausenden von Jahren</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>years</source>
        <translation>Jahren</translation>
    </message>
    <message>
        <location filename="../sessions/SpokenTexts.cpp" line="+61"/>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excellent</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fair</source>
        <translation>Befriedigend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Poor</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>beyond the rating scale</source>
        <translation>außerhalb der Bewertungsskala</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, half life %2 days</source>
        <extracomment>%1 is an isotope, %2 its half-life</extracomment>
        <translation>%1, Halbwertszeit %2 Tage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, half life %2 years</source>
        <translation>%1, Halbwertszeit %2 Jahre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time cursor, years</source>
        <translation>Cursor für die Zeit, Jahre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time cursor, days</source>
        <translation>Cursor für die Zeit, Tage</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 curve plotted, time in %2</source>
        <extracomment>%1 is an isotope, %2 the unit of the time axis</extracomment>
        <translation>Kurve von %1 gezeichnet, Zeit in %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>new sample, ratio %1</source>
        <translation>neue Probe, Anteil %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>exact age %1 days, your answer %2, error %3 percent, %4</source>
        <translation>genaues Alter %1 Tage, deine Antwort %2, Fehler %3 Prozent, %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>exact age %1 years, your answer %2, error %3 percent, %4</source>
        <translation>genaues Alter %1 Jahre, deine Antwort %2, Fehler %3 Prozent, %4</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1, the cursors meet on the curve</source>
        <extracomment>%1 says what the curve shows where a cursor stands, or what the cursor reads</extracomment>
        <translation>%1, die Cursor treffen sich auf der Kurve</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no curve is plotted</source>
        <translation>keine Kurve gezeichnet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>curve at ratio %1</source>
        <translation>Kurve beim Anteil %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>meets the curve at about %1 days</source>
        <translation>trifft die Kurve bei etwa %1 Tagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>meets the curve at about %1 million years</source>
        <translation>trifft die Kurve bei etwa %1 Millionen Jahren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>meets the curve at about %1 thousand years</source>
        <translation>trifft die Kurve bei etwa %1 Tausend Jahren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>meets the curve at about %1 years</source>
        <translation>trifft die Kurve bei etwa %1 Jahren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1, past the end of the time axis</source>
        <extracomment>%1 says where the ratio cursor meets the curve</extracomment>
        <translation>%1, hinter dem Ende der Zeitachse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>does not meet the plotted curve</source>
        <translation>trifft die gezeichnete Kurve nicht</translation>
    </message>
</context>
<context>
    <name>VersionLine</name>
    <message>
        <location filename="../shell/VersionLine.cpp" line="+21"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <location filename="../shell/WelcomePage.cpp" line="+22"/>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Version 2.0</source>
        <translation>Version 2.0</translation>
    </message>
</context>
</TS>
