<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../shell/AboutBox.cpp" line="+98"/>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment.</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <location filename="../shell/Maker.h" line="+16"/>
        <source>This program is protected by copyright and may not be redistributed.</source>
        <translation>Ce programme est protégé par le droit d’auteur et ne doit pas être redistribué.</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../toolkit/SpokenNumbers.cpp" line="+184"/>
        <source>about %1</source>
        <extracomment>A number a box shows in full, rounded; %1 is the rounded number</extracomment>
        <translation>environ %1</translation>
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
        <translation>aucun affichage n’est défini&#xa0;: DISPLAY n’en nomme aucun</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot open display &quot;%1&quot;</source>
        <translation>impossible d’ouvrir l’affichage «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>cannot load the window system plugin &quot;%1&quot;</source>
        <translation>impossible de charger le module de système de fenêtres «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="+73"/>
        <source>cannot write the output: %1</source>
        <translation>impossible d’écrire la sortie&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Learn radioactive dating with decay curves.
Started without options, the program opens its window.</source>
        <translation>Apprendre la datation radiométrique avec des courbes de décroissance.
Lancé sans option, le programme ouvre sa fenêtre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print this usage and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print the program&apos;s version and exit.</source>
        <translation>Afficher la version du programme et quitter.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the style sheet &apos;%1&apos; is not a regular file</source>
        <translation>la feuille de style «&#xa0;%1&#xa0;» n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>CurveFile</name>
    <message>
        <location filename="../sessions/CurveFileMessage.cpp" line="+98"/>
        <source>The curve file &quot;%1&quot; could not be created: %2.</source>
        <translation>Le fichier de courbe «&#xa0;%1&#xa0;» n’a pas pu être créé&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The curve file &quot;%1&quot; could not be written: %2.</source>
        <translation>Le fichier de courbe «&#xa0;%1&#xa0;» n’a pas pu être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The curve file &quot;%1&quot; could not be read: %2.</source>
        <translation>Le fichier de courbe «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>it is too large</source>
        <translation>il est trop volumineux</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>No such file or directory</source>
        <translation>le fichier ou le dossier n’existe pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>un élément du chemin n’est pas un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permission denied</source>
        <translation>l’accès est refusé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not permitted</source>
        <translation>l’opération n’est pas permise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No space left on device</source>
        <translation>il ne reste plus de place sur le disque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disk quota exceeded</source>
        <translation>le quota de disque est dépassé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read-only file system</source>
        <translation>le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large</source>
        <translation>le fichier dépasse la taille permise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>le chemin passe par trop de liens symboliques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>le nom du fichier est trop long</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File exists</source>
        <translation>le fichier existe déjà</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device or resource busy</source>
        <translation>le périphérique ou la ressource est occupé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text file busy</source>
        <translation>le fichier est occupé par un programme en cours d’exécution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid cross-device link</source>
        <translation>le fichier ne peut pas être déplacé vers un autre système de fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device or address</source>
        <translation>le périphérique ou l’adresse n’existe pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device</source>
        <translation>le périphérique n’existe pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource temporarily unavailable</source>
        <translation>la ressource est temporairement indisponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files</source>
        <translation>le programme a trop de fichiers ouverts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files in system</source>
        <translation>le système a trop de fichiers ouverts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot allocate memory</source>
        <translation>la mémoire est insuffisante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>une erreur d’entrée-sortie s’est produite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stale file handle</source>
        <translation>la référence au fichier est périmée</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>it holds no points</source>
        <translation>il ne contient aucun point</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 is cut off</source>
        <translation>la ligne %1 est incomplète</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 is not a pair of numbers</source>
        <translation>la ligne %1 n’est pas une paire de nombres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a hard link to another file, which would change too</source>
        <translation>c’est un lien physique vers un autre fichier, qui changerait aussi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another program changed it meanwhile</source>
        <translation>un autre programme l’a modifié entre-temps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another user&apos;s file of that name is in the way</source>
        <translation>un fichier du même nom appartenant à un autre utilisateur l’en empêche</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>The old curve file was kept.</source>
        <translation>L’ancien fichier de courbe a été conservé.</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>CurveSound</name>
    <message>
        <location filename="../sessions/CurveSound.cpp" line="+98"/>
        <source>curve sound on</source>
        <translation>son de la courbe activé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>curve sound unavailable on this computer</source>
        <translation>son de la courbe indisponible sur cet ordinateur</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>curve sound off</source>
        <translation>son de la courbe désactivé</translation>
    </message>
</context>
<context>
    <name>DemonstrationHelpPage</name>
    <message>
        <location filename="../shell/DemonstrationHelpPage.cpp" line="+54"/>
        <source>Help Demonstrations</source>
        <translation>Aide de la démonstration</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Directions</source>
        <translation>Consignes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1. Radovezu is a method which is used to determine the age of a sample. Usually the ratio of carbon 14 to carbon 12 is used for most organic samples. However, other isotope ratios can be used.</source>
        <translation>1. Radovezu est une méthode qui permet de déterminer l’âge d’un échantillon. Pour la plupart des échantillons organiques, on utilise le rapport du carbone 14 au carbone 12. D’autres rapports isotopiques peuvent cependant être utilisés.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>2.Set the ratio on the vertical scale. Adjust the horizontal scale until it intersect the graph. Compare your value with the exact value.</source>
        <translation>2. Réglez le rapport avec le curseur de gauche. Déplacez le curseur du bas jusqu’à ce qu’il coupe la courbe. Comparez votre valeur à la valeur réelle.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>2.Set the ratio on the vertical scale. Adjust the horizontal scale until it intersect the graph. The age of the sample is given on the horizontal scale.</source>
        <translation>2. Réglez le rapport avec le curseur de gauche. Déplacez le curseur du bas jusqu’à ce qu’il coupe la courbe. L’âge se lit sur l’axe du temps.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>3.You may select other samples to experiment with.Graphic solutions contain errors. </source>
        <translation>3. Essayez aussi d’autres échantillons. Une solution graphique comporte des erreurs. Écrivez les nombres avec un point, pas une virgule, par exemple 4.45.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the re-plot button.</source>
        <translation>4. Si la courbe s’efface pendant que vous déplacez les lignes rouges, vous pouvez la retracer avec le bouton Tracer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next demonstration.</source>
        <translation>5. Le bouton Effacer efface la courbe pour préparer une nouvelle démonstration.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DemonstrationWindow</name>
    <message>
        <location filename="../sessions/DemonstrationWindow.cpp" line="+18"/>
        <source>Radovezu Demonstration</source>
        <translation>Radovezu Démonstration</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot/Re-Plot</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear Plot</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Experimental Values </source>
        <translation>Valeurs expérimentales</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ratio-Value</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Experimental Values, ratio value</source>
        <translation>Valeurs expérimentales, rapport</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time-Value</source>
        <translation>Temps</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Experimental Values, time value</source>
        <translation>Valeurs expérimentales, temps</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Actual Values</source>
        <translation>Valeurs réelles</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ratio</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time(Age)</source>
        <translation>Âge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Actual Values, time, age</source>
        <translation>Valeurs réelles, âge</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Actual Values, Ratio</source>
        <translation>Valeurs réelles, rapport</translation>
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
        <translation>Aide 1, Informations générales</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Choisissez soit la démonstration, soit les exercices.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3. Other software is available at:  </source>
        <translation>3. Autres logiciels disponibles sur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Other software is available at</source>
        <translation>3. Autres logiciels disponibles sur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>4. This program was designed by </source>
        <translation>4. Ce programme a été conçu par </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5. Direct all questions to:</source>
        <translation>5. Adressez vos questions à</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5. Direct all questions to</source>
        <translation>5. Adressez vos questions à</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help 1, General Information</source>
        <translation>Aide 1, Informations générales</translation>
    </message>
</context>
<context>
    <name>GraphPanel</name>
    <message>
        <location filename="../graph/GraphPanel.cpp" line="+39"/>
        <source>Ratio (relative)</source>
        <translation>Rapport (relatif)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time (days)</source>
        <translation>Temps (jours)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ratio cursor</source>
        <translation>Curseur du rapport</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time cursor</source>
        <translation>Curseur du temps</translation>
    </message>
    <message>
        <location filename="../sessions/PlotWindow.cpp" line="+82"/>
        <source>Decay curve graph</source>
        <translation>Graphique de la courbe de décroissance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The ratio of the isotope left, 1 at the top and 0 at the bottom, against time in the unit the time axis names; the red dotted lines are the ratio and time cursors.</source>
        <translation>Le rapport de l’isotope restant, 1 en haut et 0 en bas, en fonction du temps, dans l’unité indiquée sur l’axe du temps&#xa0;; les lignes pointillées rouges sont les curseurs du rapport et du temps.</translation>
    </message>
</context>
<context>
    <name>Isotopes</name>
    <message>
        <location filename="../sessions/IsotopeOptions.cpp" line="+13"/>
        <source>Select Isotope</source>
        <translation>Choisissez l’isotope</translation>
    </message>
    <message>
        <location filename="../model/Isotopes.h" line="+60"/>
        <source>Iodine 131 (8.04 days)</source>
        <translation>Iode 131 (8.04 jours)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Phosphorus 32 (14.28 days)</source>
        <translation>Phosphore 32 (14.28 jours)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Strontium 90 (29.1 yrs.)</source>
        <translation>Strontium 90 (29.1 ans)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Carbon 14 (5715 yrs)</source>
        <translation>Carbone 14 (5715 ans)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cobalt  60 (5.27 yrs)</source>
        <translation>Cobalt 60 (5.27 ans)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Uranium 234  (245000 yrs)</source>
        <translation>Uranium 234 (245000 ans)</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Time (days)</source>
        <translation>Temps (jours)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time x 10 (years)</source>
        <translation>Temps × 10 (ans)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time x 1000 (years)</source>
        <translation>Temps × 1000 (ans)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time  (years)</source>
        <translation>Temps (ans)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time x 100000 (years)</source>
        <translation>Temps × 100000 (ans)</translation>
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
        <translation>Maj+Tab</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Page Up</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page Down</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ctrl+Page Up</source>
        <translation>Ctrl+Page précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Page Down</source>
        <translation>Ctrl+Page suivante</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter</source>
        <translation>Entrée</translation>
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
        <translation>Ctrl+Tab</translation>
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
        <translation>Maj+F1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Ctrl+Shift+Tab</source>
        <translation>Ctrl+Maj+Tab</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+F4</source>
        <translation>Ctrl+F4</translation>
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
        <translation>Contrôle avec une flèche le déplace d’un millième</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control with an arrow moves it by a hundredth of the axis&apos;s unit</source>
        <translation>Contrôle avec une flèche le déplace d’un centième de l’unité de l’axe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Page Up and Page Down by a hundredth</source>
        <extracomment>Follows how Control with an arrow moves the cursor</extracomment>
        <translation>Page précédente et Page suivante d’un centième</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page Up and Page Down by a tenth</source>
        <extracomment>Follows how Control with an arrow moves the cursor</extracomment>
        <translation>Page précédente et Page suivante d’un dixième</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Control with them to the next tenth</source>
        <extracomment>&quot;them&quot; are Page Up and Page Down, told just before</extracomment>
        <translation>Contrôle avec elles jusqu’au dixième suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Control with them to the next whole unit</source>
        <extracomment>&quot;them&quot; are Page Up and Page Down, told just before</extracomment>
        <translation>Contrôle avec elles jusqu’à l’unité entière suivante</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 plays the whole curve as sound</source>
        <translation>%1 fait entendre toute la courbe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 switches the sound on or off</source>
        <translation>%1 active ou coupe le son</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 lists every key</source>
        <translation>%1 donne toutes les touches</translation>
    </message>
</context>
<context>
    <name>KeyboardPage</name>
    <message>
        <location line="-105"/>
        <source>The next or the previous control of the window, round from the last to the first.</source>
        <translation>L’élément suivant ou précédent de la fenêtre. Après le dernier, on revient au premier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Move the cursor that has the focus by its smallest step. Up and Right raise its reading. Among the isotopes, choose the next or the previous one.</source>
        <translation>Déplacent le curseur qui a le focus de son plus petit pas. Haut et Droite augmentent sa valeur. Parmi les isotopes, choisissent le suivant ou le précédent.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Arrow keys</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ctrl+arrow keys</source>
        <translation>Ctrl+touches fléchées</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Move a cursor by a thousandth of ratio, or by a hundredth of the time axis&apos;s unit.</source>
        <translation>Déplacent un curseur d’un millième de rapport, ou d’un centième de l’unité de l’axe du temps.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Move a cursor by a hundredth of ratio, or by a tenth of the time axis&apos;s unit.</source>
        <translation>Déplacent un curseur d’un centième de rapport, ou d’un dixième de l’unité de l’axe du temps.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Move a cursor to the top or the bottom of the ratio axis, to the start or the end of the time axis.</source>
        <translation>Amènent un curseur en haut ou en bas de l’axe du rapport, au début ou à la fin de l’axe du temps.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Press the button that has the focus, or open the link.</source>
        <translation>Appuient sur le bouton qui a le focus, ou ouvrent le lien.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter in the Time box</source>
        <translation>Entrée dans la case Temps</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reach the menu bar. The arrow keys move along it, Enter chooses.</source>
        <translation>Mène à la barre de menus. Les touches fléchées s’y déplacent, Entrée choisit.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bring the next or the previous window to the front.</source>
        <translation>Amène la fenêtre suivante ou précédente au premier plan.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>In the practice, check the answer written there.</source>
        <translation>Dans les exercices, vérifie la réponse écrite dans la case.</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Move a cursor to the next tick of its axis, a tenth of ratio or a whole unit of time.</source>
        <translation>Déplacent un curseur jusqu’à la graduation suivante de son axe, un dixième de rapport ou une unité entière de temps.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Open the help of the window in front.</source>
        <translation>Ouvre l’aide de la fenêtre au premier plan.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Switch the program&apos;s own voice on or off, which reads aloud what has the focus, for use without a screen reader.</source>
        <translation>Active ou désactive la voix du programme, qui lit à voix haute ce qui a le focus, pour travailler sans lecteur d’écran.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open this page from any window.</source>
        <translation>Ouvre cette page depuis n’importe quelle fenêtre.</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Close the window in front, where its title bar has a close box.</source>
        <translation>Ferme la fenêtre au premier plan, si sa barre de titre a une case de fermeture.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Play the whole curve as sound, from left to right. Any key stops it.</source>
        <translation>Fait entendre toute la courbe, de gauche à droite. Toute touche l’arrête.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Switch the curve&apos;s sound on or off, a tone that follows the curve as the cursors move.</source>
        <translation>Active ou coupe le son de la courbe, un ton qui suit la courbe quand les curseurs bougent.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Close this page, or the About box.</source>
        <translation>Ferme cette page, ou la fenêtre d’informations sur le programme.</translation>
    </message>
    <message>
        <location filename="../shell/KeyboardPage.cpp" line="+45"/>
        <source>The keys of Radovezu</source>
        <translation>Les touches de Radovezu</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>KeysLine</name>
    <message>
        <location filename="../shell/KeysLine.cpp" line="+15"/>
        <source>%1 lists every key.</source>
        <translation>%1 affiche toutes les touches.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 plays the curve as sound, %2 switches it on or off.</source>
        <extracomment>%1 and %2 are keys; &quot;it&quot; is the curve&apos;s sound</extracomment>
        <translation>%1 fait entendre la courbe, %2 active ou coupe le son.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 reads aloud.</source>
        <extracomment>%1 is a key that switches the program&apos;s own voice on or off</extracomment>
        <translation>%1 lit à voix haute.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../shell/MainWindow.cpp" line="+30"/>
        <source>This computer has no voice for the program.</source>
        <extracomment>Shown at the foot of the frame when F9 finds no speech engine</extracomment>
        <translation>Cet ordinateur n’a pas de voix pour le programme.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Demonstration</source>
        <translation>Démonstration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Practice Samples</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>own voice off</source>
        <translation>voix du programme désactivée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>own voice on</source>
        <translation>voix du programme activée</translation>
    </message>
</context>
<context>
    <name>PlotWindow</name>
    <message>
        <location filename="../sessions/PlotWindow.cpp" line="-10"/>
        <source>Plot or replot</source>
        <translation>Tracer</translation>
    </message>
</context>
<context>
    <name>PracticeHelpPage</name>
    <message>
        <location filename="../shell/PracticeHelpPage.cpp" line="+59"/>
        <source>Help Exercises</source>
        <translation>Aide des exercices</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Directions</source>
        <translation>Consignes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1. Click the Make Sample button.Plot the graph.</source>
        <translation>1. Cliquez sur Prélever, puis sur Tracer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2. Set the vertical scale using the Ratio value.</source>
        <translation>2. Réglez le curseur de gauche sur le rapport réel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3. Move the horizontal scale until it intersects the graph.</source>
        <translation>3. Déplacez le curseur du bas jusqu’à ce qu’il coupe la courbe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4. If the graph is erased while moving the lines, use the Re-Plot button.</source>
        <translation>4. Si la courbe s’efface quand vous déplacez les lignes, cliquez sur Tracer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>5. When you think you have the exact value for the age of  the sample, click the Check Answer button. The correct answer will be displayed in the box, and your %Error will also be displayed.</source>
        <translation>5. Quand vous pensez avoir l’âge exact de l’échantillon, cliquez sur Vérifier. Écrivez les nombres avec un point, pas une virgule, par exemple 8726.7. La bonne réponse et votre pourcentage d’erreur s’affichent alors.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>6. %Error Scale:</source>
        <translation>6. Barème du % d’erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>6. %Error Scale</source>
        <translation>6. Barème du % d’erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expert                0 to 2.0</source>
        <translation>Expert         0 à 2.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excellent         2.1 to 5.0</source>
        <translation>Excellent    2.1 à 5.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good              5.1 to 8.0</source>
        <translation>Bien            5.1 à 8.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fair                8.1 to 10.0</source>
        <translation>Passable    8.1 à 10.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Poor              10.1 to 15.0</source>
        <translation>Faible         10.1 à 15.0</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <location filename="../sessions/PracticeWindow.cpp" line="+21"/>
        <source>Radovezu Practice</source>
        <translation>Radovezu Exercices</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+8"/>
        <source>Experimental Ratio</source>
        <translation>Rapport expérimental</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+6"/>
        <source>Actual Ratio</source>
        <translation>Rapport réel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time(Age)</source>
        <translation>Âge</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Time, exact age</source>
        <translation>Âge exact</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>% Error</source>
        <translation>% Erreur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Plot/Re-Plot</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Plot</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Get A Sample</source>
        <translation>Prélever</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Answer</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Time, your answer</source>
        <translation>Temps, votre réponse</translation>
    </message>
    <message>
        <location filename="../sessions/PlotWindow.cpp" line="+98"/>
        <source>Write the number with a point, without commas, for example 8726.7</source>
        <translation>Écrivez le nombre avec un point, sans virgule, par exemple 8726.7</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Write the number with the digits 0 to 9, for example 8726.7</source>
        <translation>Écrivez le nombre avec les chiffres 0 à 9, par exemple 8726.7</translation>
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
        <translation>Majuscule+Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrow keys</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+arrow keys</source>
        <translation>Contrôle+touches fléchées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Up</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Down</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Page Up</source>
        <translation>Contrôle+Page précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Page Down</source>
        <translation>Contrôle+Page suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter in the Time box</source>
        <translation>Entrée dans la case Temps</translation>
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
        <translation>Contrôle+Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Shift+Tab</source>
        <translation>Contrôle+Majuscule+Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+W</source>
        <translation>Contrôle+W</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+F4</source>
        <translation>Contrôle+F4</translation>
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
        <translation>Majuscule+F1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
</context>
<context>
    <name>SpokenNumbers</name>
    <message>
        <location filename="../toolkit/SpokenNumbers.cpp" line="-96"/>
        <source>SPOKEN_DECIMALS</source>
        <extracomment>Translate as AS_A_NUMBER where the language says the decimals after the separator as one number (French: zéro virgule cinq cent quatre-vingt-huit), or as ONE_BY_ONE where it says them digit by digit (English: zero point five eight eight).</extracomment>
        <translation>AS_A_NUMBER</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 point %2</source>
        <extracomment>A number with decimals said aloud: %1 is its whole part, %2 its decimals. Where a screen reader&apos;s speech server would part the language&apos;s decimal sign from the digits, write the sign as a word (French: %1 virgule %2)</extracomment>
        <translation>%1 virgule %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>minus %1</source>
        <extracomment>A negative number said aloud; %1 is the number without its sign</extracomment>
        <translation>moins %1</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <location filename="../model/Isotopes.h" line="+13"/>
        <source>Iodine 131</source>
        <translation>Iode 131</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Phosphorus 32</source>
        <translation>Phosphore 32</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Strontium 90</source>
        <translation>Strontium 90</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Carbon 14</source>
        <translation>Carbone 14</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cobalt 60</source>
        <translation>Cobalt 60</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Uranium 234</source>
        <translation>Uranium 234</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+10"/>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>tens of years</source>
        <translation>dizaines d’années</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>thousands of years</source>
        <translation>milliers d’années</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>hundreds of thousands of years</source>
        <translation>centaines de milliers d’années</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>years</source>
        <translation>années</translation>
    </message>
    <message>
        <location filename="../sessions/SpokenTexts.cpp" line="+61"/>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good</source>
        <translation>Bien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fair</source>
        <translation>Passable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Poor</source>
        <translation>Faible</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>beyond the rating scale</source>
        <translation>hors de l’échelle d’évaluation</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, half life %2 days</source>
        <extracomment>%1 is an isotope, %2 its half-life</extracomment>
        <translation>%1, demi-vie %2 jours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, half life %2 years</source>
        <translation>%1, demi-vie %2 ans</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time cursor, years</source>
        <translation>Curseur du temps, années</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time cursor, days</source>
        <translation>Curseur du temps, jours</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 curve plotted, time in %2</source>
        <extracomment>%1 is an isotope, %2 the unit of the time axis</extracomment>
        <translation>courbe de %1 tracée, temps en %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>new sample, ratio %1</source>
        <translation>nouvel échantillon, rapport %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>exact age %1 days, your answer %2, error %3 percent, %4</source>
        <translation>âge exact %1 jours, votre réponse %2, erreur %3 pour cent, %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>exact age %1 years, your answer %2, error %3 percent, %4</source>
        <translation>âge exact %1 ans, votre réponse %2, erreur %3 pour cent, %4</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1, the cursors meet on the curve</source>
        <extracomment>%1 says what the curve shows where a cursor stands, or what the cursor reads</extracomment>
        <translation>%1, les curseurs se croisent sur la courbe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no curve is plotted</source>
        <translation>aucune courbe tracée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>curve at ratio %1</source>
        <translation>courbe au rapport %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>meets the curve at about %1 days</source>
        <translation>croise la courbe vers %1 jours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>meets the curve at about %1 million years</source>
        <translation>croise la courbe vers %1 millions d’années</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>meets the curve at about %1 thousand years</source>
        <translation>croise la courbe vers %1 mille ans</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>meets the curve at about %1 years</source>
        <translation>croise la courbe vers %1 ans</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1, past the end of the time axis</source>
        <extracomment>%1 says where the ratio cursor meets the curve</extracomment>
        <translation>%1, au-delà de la fin de l’axe du temps</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>does not meet the plotted curve</source>
        <translation>ne croise pas la courbe tracée</translation>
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
        <translation>Bienvenue</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Version 2.0</source>
        <translation>Version 2.0</translation>
    </message>
</context>
</TS>
