<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar.</translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright and may not be redistributed.</source>
        <translation>Warnung: Dieses Programm ist urheberrechtlich geschützt und darf nicht weitergegeben werden.</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>about %1</source>
        <extracomment>A number a box shows in full, rounded; %1 is the rounded number</extracomment>
        <translation>etwa %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Learn radioactive dating with decay curves.
Started without options, the program opens its window.</source>
        <translation>Radioaktive Altersbestimmung mit Zerfallskurven lernen.
Ohne Optionen gestartet, öffnet das Programm sein Fenster.</translation>
    </message>
    <message>
        <source>Print this usage and exit.</source>
        <translation>Diese Hilfe ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the program&apos;s version and exit.</source>
        <translation>Die Version des Programms ausgeben und beenden.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
</context>
<context>
    <name>CurveFile</name>
    <message>
        <source>The curve file &quot;%1&quot; could not be created: %2.</source>
        <translation>Die Kurvendatei „%1“ konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The curve file &quot;%1&quot; could not be written: %2.</source>
        <translation>Die Kurvendatei „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The curve file &quot;%1&quot; could not be read: %2.</source>
        <translation>Die Kurvendatei „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <source>it holds no points</source>
        <translation>sie enthält keine Punkte</translation>
    </message>
    <message>
        <source>line %1 is cut off</source>
        <translation>Zeile %1 ist unvollständig</translation>
    </message>
    <message>
        <source>line %1 is not a pair of numbers</source>
        <translation>Zeile %1 ist kein Zahlenpaar</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>DemonstrationHelpPage</name>
    <message>
        <source>Help Demonstrations</source>
        <translation>Hilfe – Demonstration</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>1. Radovezu is a method which is used to determine the age of a sample. Usually the ratio of carbon 14 to carbon 12 is used for most organic samples. However, other isotope ratios can be used.</source>
        <translation>1. Radovezu ist ein Verfahren, mit dem man das Alter einer Probe bestimmt. Bei den meisten organischen Proben nutzt man das Verhältnis von Kohlenstoff-14 zu Kohlenstoff-12. Es lassen sich aber auch andere Isotopenverhältnisse verwenden.</translation>
    </message>
    <message>
        <source>2.Set the ratio on the vertical scale. Adjust the horizontal scale until it intersect the graph. Compare your value with the exact value.</source>
        <translation>2. Stelle links den Anteil ein und schiebe den unteren Regler, bis die Linie die Kurve schneidet. Vergleiche deinen Wert mit dem wahren Wert.</translation>
    </message>
    <message>
        <source>2.Set the ratio on the vertical scale. Adjust the horizontal scale until it intersect the graph. The age of the sample is given on the horizontal scale.</source>
        <translation>2. Stelle links den Anteil ein und schiebe den unteren Regler, bis die Linie die Kurve schneidet. Das Alter der Probe liest du auf der Zeitachse ab.</translation>
    </message>
    <message>
        <source>3.You may select other samples to experiment with.Graphic solutions contain errors. </source>
        <translation>3. Du kannst auch andere Proben wählen und damit experimentieren. Grafische Lösungen sind fehlerbehaftet. Zahlen werden mit Punkt geschrieben, z.&#xa0;B.&#xa0;4.45.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the re-plot button.</source>
        <translation>4. Wird die Kurve gelöscht, während du die roten Linien bewegst, kannst du sie mit der Schaltfläche „Zeichnen“ neu zeichnen.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next demonstration.</source>
        <translation>5. Mit der Schaltfläche „Löschen“ entfernst du die Kurve, bevor du eine neue Demonstration beginnst.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DemonstrationWindow</name>
    <message>
        <source>Radovezu Demonstration</source>
        <translation>Radovezu – Demonstration</translation>
    </message>
    <message>
        <source>Plot/Re-Plot</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Clear Plot</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Experimental Values </source>
        <translation>Abgelesene Werte</translation>
    </message>
    <message>
        <source>Ratio-Value</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Time-Value</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Actual Values</source>
        <translation>Wahre Werte</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Time(Age)</source>
        <translation>Zeit (Alter)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Experimental Values, Ratio-Value</source>
        <translation>Abgelesene Werte, Anteil</translation>
    </message>
    <message>
        <source>Experimental Values, Time-Value</source>
        <translation>Abgelesene Werte, Zeit</translation>
    </message>
    <message>
        <source>Actual Values, Ratio</source>
        <translation>Wahre Werte, Anteil</translation>
    </message>
    <message>
        <source>Actual Values, Time(Age)</source>
        <translation>Wahre Werte, Zeit (Alter)</translation>
    </message>
</context>
<context>
    <name>GeneralHelpPage</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Hilfe 1 – Allgemeine Hinweise</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Wähle entweder die Demonstration oder die Übungsaufgaben.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Weitere Programme gibt es unter:</translation>
    </message>
    <message>
        <source>4. This program was designed by </source>
        <translation>4. Dieses Programm wurde entworfen von </translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Richte alle Fragen an:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>GraphPanel</name>
    <message>
        <source>Ratio (relative)</source>
        <translation>Anteil (relativ)</translation>
    </message>
    <message>
        <source>Time (days)</source>
        <translation>Zeit (Tage)</translation>
    </message>
    <message>
        <source>Ratio cursor</source>
        <translation>Cursor für den Anteil</translation>
    </message>
    <message>
        <source>Time cursor</source>
        <translation>Cursor für die Zeit</translation>
    </message>
    <message>
        <source>Decay curve graph</source>
        <translation>Diagramm der Zerfallskurve</translation>
    </message>
    <message>
        <source>The ratio of the isotope left, 1 at the top and 0 at the bottom, against time in the unit the time axis names; the red dotted lines are the ratio and time cursors.</source>
        <translation>Der verbliebene Anteil des Isotops, oben 1 und unten 0, aufgetragen über der Zeit in der Einheit, die an der Zeitachse steht; die rot gepunkteten Linien sind die Cursor für Anteil und Zeit.</translation>
    </message>
</context>
<context>
    <name>Isotopes</name>
    <message>
        <source>Select Isotope</source>
        <translation>Isotop wählen</translation>
    </message>
    <message>
        <source>Iodine 131 (8.04 days)</source>
        <translation>Iod-131 (8.04 Tage)</translation>
    </message>
    <message>
        <source>Phosphorus 32 (14.28 days)</source>
        <translation>Phosphor-32 (14.28 Tage)</translation>
    </message>
    <message>
        <source>Strontium 90 (29.1 yrs.)</source>
        <translation>Strontium-90 (29.1 Jahre)</translation>
    </message>
    <message>
        <source>Carbon 14 (5715 yrs)</source>
        <translation>Kohlenstoff-14 (5715 Jahre)</translation>
    </message>
    <message>
        <source>Cobalt  60 (5.27 yrs)</source>
        <translation>Cobalt-60 (5.27 Jahre)</translation>
    </message>
    <message>
        <source>Uranium 234  (245000 yrs)</source>
        <translation>Uran-234 (245000 Jahre)</translation>
    </message>
    <message>
        <source>Time (days)</source>
        <translation>Zeit (Tage)</translation>
    </message>
    <message>
        <source>Time x 10 (years)</source>
        <translation>Zeit × 10 (Jahre)</translation>
    </message>
    <message>
        <source>Time x 1000 (years)</source>
        <translation>Zeit × 1000 (Jahre)</translation>
    </message>
    <message>
        <source>Time  (years)</source>
        <translation>Zeit (Jahre)</translation>
    </message>
    <message>
        <source>Time x 100000 (years)</source>
        <translation>Zeit × 100000 (Jahre)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Demonstration</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Practice Samples</source>
        <translation>Übungsaufgaben</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>PracticeHelpPage</name>
    <message>
        <source>Help Exercises</source>
        <translation>Hilfe – Übungsaufgaben</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>1. Click the Make Sample button.Plot the graph.</source>
        <translation>1. Klicke auf „Neue Probe“ und dann auf „Zeichnen“.</translation>
    </message>
    <message>
        <source>2. Set the vertical scale using the Ratio value.</source>
        <translation>2. Stelle den Regler links auf den wahren Anteil.</translation>
    </message>
    <message>
        <source>3. Move the horizontal scale until it intersects the graph.</source>
        <translation>3. Schiebe den unteren Regler, bis die Linie die Kurve schneidet.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while moving the lines, use the Re-Plot button.</source>
        <translation>4. Wird die Kurve beim Verschieben der Linien gelöscht, klicke auf „Zeichnen“.</translation>
    </message>
    <message>
        <source>5. When you think you have the exact value for the age of  the sample, click the Check Answer button. The correct answer will be displayed in the box, and your %Error will also be displayed.</source>
        <translation>5. Hast du das Alter der Probe bestimmt, klicke auf „Prüfen“ (Zahlen mit Punkt schreiben, z.&#xa0;B.&#xa0;8726.7). Dann erscheinen die richtige Antwort und dein prozentualer Fehler.</translation>
    </message>
    <message>
        <source>6. %Error Scale:</source>
        <translation>6. Bewertung nach % Fehler:</translation>
    </message>
    <message>
        <source>Expert                0 to 2.0</source>
        <translation>Experte             0 bis 2.0</translation>
    </message>
    <message>
        <source>Excellent         2.1 to 5.0</source>
        <translation>Sehr gut           2.1 bis 5.0</translation>
    </message>
    <message>
        <source>Good              5.1 to 8.0</source>
        <translation>Gut                    5.1 bis 8.0</translation>
    </message>
    <message>
        <source>Fair                8.1 to 10.0</source>
        <translation>Befriedigend    8.1 bis 10.0</translation>
    </message>
    <message>
        <source>Poor              10.1 to 15.0</source>
        <translation>Schwach          10.1 bis 15.0</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Radovezu Practice</source>
        <translation>Radovezu – Übungsaufgaben</translation>
    </message>
    <message>
        <source>Experimental Ratio</source>
        <translation>Abgelesener Anteil</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Actual Ratio</source>
        <translation>Wahrer Anteil</translation>
    </message>
    <message>
        <source>Time(Age)</source>
        <translation>Zeit (Alter)</translation>
    </message>
    <message>
        <source>% Error</source>
        <translation>% Fehler</translation>
    </message>
    <message>
        <source>Plot/Re-Plot</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Clear Plot</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Get A Sample</source>
        <translation>Neue Probe</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Time, your answer</source>
        <translation>Zeit, deine Antwort</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>Iodine 131</source>
        <translation>Iod-131</translation>
    </message>
    <message>
        <source>Phosphorus 32</source>
        <translation>Phosphor-32</translation>
    </message>
    <message>
        <source>Strontium 90</source>
        <translation>Strontium-90</translation>
    </message>
    <message>
        <source>Carbon 14</source>
        <translation>Kohlenstoff-14</translation>
    </message>
    <message>
        <source>Cobalt 60</source>
        <translation>Cobalt-60</translation>
    </message>
    <message>
        <source>Uranium 234</source>
        <translation>Uran-234</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tagen</translation>
    </message>
    <message>
        <source>tens of years</source>
        <translation>Jahrzehnten</translation>
    </message>
    <message>
        <source>thousands of years</source>
        <translation>Jahrtausenden</translation>
    </message>
    <message>
        <source>hundreds of thousands of years</source>
        <translation>Hunderttausenden von Jahren</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahren</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Befriedigend</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>beyond the rating scale</source>
        <translation>außerhalb der Bewertungsskala</translation>
    </message>
    <message>
        <source>Time cursor, years</source>
        <translation>Cursor für die Zeit, Jahre</translation>
    </message>
    <message>
        <source>Time cursor, days</source>
        <translation>Cursor für die Zeit, Tage</translation>
    </message>
    <message>
        <source>%1 curve plotted; time in %2</source>
        <extracomment>%1 is an isotope, %2 the unit of the time axis</extracomment>
        <translation>Kurve von %1 gezeichnet; Zeit in %2</translation>
    </message>
    <message>
        <source>new sample: ratio %1</source>
        <translation>neue Probe: Anteil %1</translation>
    </message>
    <message>
        <source>exact age %1 days; your answer %2; error %3 percent: %4</source>
        <translation>genaues Alter %1 Tage; deine Antwort %2; Fehler %3 Prozent: %4</translation>
    </message>
    <message>
        <source>exact age %1 years; your answer %2; error %3 percent: %4</source>
        <translation>genaues Alter %1 Jahre; deine Antwort %2; Fehler %3 Prozent: %4</translation>
    </message>
    <message>
        <source>the cursors meet on the curve</source>
        <translation>die Cursor treffen sich auf der Kurve</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two announcements said one after the other</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>no curve is plotted</source>
        <translation>keine Kurve gezeichnet</translation>
    </message>
    <message>
        <source>curve at ratio %1</source>
        <translation>Kurve beim Anteil %1</translation>
    </message>
    <message>
        <source>meets the curve at about %1 days</source>
        <translation>trifft die Kurve bei etwa %1 Tagen</translation>
    </message>
    <message>
        <source>meets the curve at about %1 thousand years</source>
        <translation>trifft die Kurve bei etwa %1 Tausend Jahren</translation>
    </message>
    <message>
        <source>meets the curve at about %1 years</source>
        <translation>trifft die Kurve bei etwa %1 Jahren</translation>
    </message>
    <message>
        <source>%1, past the end of the time axis</source>
        <extracomment>%1 says where the ratio cursor meets the curve</extracomment>
        <translation>%1, hinter dem Ende der Zeitachse</translation>
    </message>
    <message>
        <source>does not meet the plotted curve</source>
        <translation>trifft die gezeichnete Kurve nicht</translation>
    </message>
</context>
<context>
    <name>VersionLine</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Version 2.0</translation>
    </message>
</context>
</TS>
