<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../shell/AboutBox.cpp" line="+98"/>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;System Info...</source>
        <translation>Info. del &amp;sistema...</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento.</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <location filename="../shell/Maker.h" line="+16"/>
        <source>This program is protected by copyright and may not be redistributed.</source>
        <translation>Este programa está protegido por derechos de autor y no puede redistribuirse.</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../toolkit/SpokenNumbers.cpp" line="+184"/>
        <source>about %1</source>
        <extracomment>A number a box shows in full, rounded; %1 is the rounded number</extracomment>
        <translation>aproximadamente %1</translation>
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
        <translation>no hay ninguna pantalla definida: DISPLAY no nombra ninguna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot open display &quot;%1&quot;</source>
        <translation>no se puede abrir la pantalla «%1»</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>cannot load the window system plugin &quot;%1&quot;</source>
        <translation>no se puede cargar el complemento del sistema de ventanas «%1»</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="+73"/>
        <source>cannot write the output: %1</source>
        <translation>no se puede escribir la salida: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Learn radioactive dating with decay curves.
Started without options, the program opens its window.</source>
        <translation>Aprender la datación radiométrica con curvas de desintegración.
Si se inicia sin opciones, el programa abre su ventana.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print this usage and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print the program&apos;s version and exit.</source>
        <translation>Mostrar la versión del programa y salir.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the style sheet &apos;%1&apos; is not a regular file</source>
        <translation>la hoja de estilo «%1» no es un archivo regular</translation>
    </message>
</context>
<context>
    <name>CurveFile</name>
    <message>
        <location filename="../sessions/CurveFileMessage.cpp" line="+98"/>
        <source>The curve file &quot;%1&quot; could not be created: %2.</source>
        <translation>No se pudo crear el archivo de la curva «%1»: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The curve file &quot;%1&quot; could not be written: %2.</source>
        <translation>No se pudo escribir el archivo de la curva «%1»: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The curve file &quot;%1&quot; could not be read: %2.</source>
        <translation>No se pudo leer el archivo de la curva «%1»: %2.</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>it is too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>No such file or directory</source>
        <translation>el archivo o la carpeta no existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permission denied</source>
        <translation>se denegó el acceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not permitted</source>
        <translation>la operación no está permitida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No space left on device</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disk quota exceeded</source>
        <translation>se superó la cuota de disco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read-only file system</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large</source>
        <translation>el archivo supera el tamaño permitido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>la ruta pasa por demasiados enlaces simbólicos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>el nombre del archivo es demasiado largo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File exists</source>
        <translation>el archivo ya existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device or resource busy</source>
        <translation>el dispositivo o el recurso está ocupado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text file busy</source>
        <translation>el archivo está ocupado por un programa en ejecución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid cross-device link</source>
        <translation>el archivo no se puede mover a otro sistema de archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device or address</source>
        <translation>el dispositivo o la dirección no existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device</source>
        <translation>el dispositivo no existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource temporarily unavailable</source>
        <translation>el recurso no está disponible por el momento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files</source>
        <translation>el programa tiene demasiados archivos abiertos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files in system</source>
        <translation>el sistema tiene demasiados archivos abiertos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot allocate memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>se produjo un error de entrada/salida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stale file handle</source>
        <translation>la referencia al archivo está obsoleta</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>it holds no points</source>
        <translation>no contiene ningún punto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 is cut off</source>
        <translation>la línea %1 está incompleta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 is not a pair of numbers</source>
        <translation>la línea %1 no es un par de números</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a hard link to another file, which would change too</source>
        <translation>es un enlace duro a otro archivo, que también cambiaría</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another program changed it meanwhile</source>
        <translation>otro programa lo cambió mientras tanto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another user&apos;s file of that name is in the way</source>
        <translation>lo impide un archivo con el mismo nombre de otro usuario</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>The old curve file was kept.</source>
        <translation>Se conservó el archivo de la curva anterior.</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>CurveSound</name>
    <message>
        <location filename="../sessions/CurveSound.cpp" line="+98"/>
        <source>curve sound on</source>
        <translation>sonido de la curva activado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>curve sound unavailable on this computer</source>
        <translation>sonido de la curva no disponible en este equipo</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>curve sound off</source>
        <translation>sonido de la curva desactivado</translation>
    </message>
</context>
<context>
    <name>DemonstrationHelpPage</name>
    <message>
        <location filename="../shell/DemonstrationHelpPage.cpp" line="+54"/>
        <source>Help Demonstrations</source>
        <translation>Ayuda de la demostración</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Directions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1. Radovezu is a method which is used to determine the age of a sample. Usually the ratio of carbon 14 to carbon 12 is used for most organic samples. However, other isotope ratios can be used.</source>
        <translation>1. Radovezu es un método que sirve para determinar la edad de una muestra. En la mayoría de las muestras orgánicas se usa la razón entre el carbono-14 y el carbono-12. Sin embargo, también pueden usarse otras razones isotópicas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>2.Set the ratio on the vertical scale. Adjust the horizontal scale until it intersect the graph. Compare your value with the exact value.</source>
        <translation>2. Ajusta la razón con el cursor de la izquierda. Mueve el cursor de abajo hasta que corte la curva. Compara tu valor con el valor real.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>2.Set the ratio on the vertical scale. Adjust the horizontal scale until it intersect the graph. The age of the sample is given on the horizontal scale.</source>
        <translation>2. Ajusta la razón con el cursor de la izquierda. Mueve el cursor de abajo hasta que corte la curva. La edad de la muestra se lee en el eje del tiempo.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>3.You may select other samples to experiment with.Graphic solutions contain errors. </source>
        <translation>3. Puedes elegir otras muestras para experimentar. Las soluciones gráficas tienen errores. Escribe los números con punto, no con coma, como 4.45.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the re-plot button.</source>
        <translation>4. Si la curva se borra mientras mueves las líneas rojas, puedes volver a trazarla con el botón Trazar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next demonstration.</source>
        <translation>5. Usa el botón Borrar para borrar la curva antes de una nueva demostración.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DemonstrationWindow</name>
    <message>
        <location filename="../sessions/DemonstrationWindow.cpp" line="+18"/>
        <source>Radovezu Demonstration</source>
        <translation>Radovezu Demostración</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot/Re-Plot</source>
        <translation>Trazar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear Plot</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Experimental Values </source>
        <translation>Valores experimentales</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ratio-Value</source>
        <translation>Razón</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Experimental Values, ratio value</source>
        <translation>Valores experimentales, razón</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time-Value</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Experimental Values, time value</source>
        <translation>Valores experimentales, tiempo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Actual Values</source>
        <translation>Valores reales</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ratio</source>
        <translation>Razón</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time(Age)</source>
        <translation>Edad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Actual Values, time, age</source>
        <translation>Valores reales, edad</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Actual Values, Ratio</source>
        <translation>Valores reales, razón</translation>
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
        <translation>Ayuda 1, Información general</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Elige la demostración o los ejercicios.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3. Other software is available at:  </source>
        <translation>3. Otros programas disponibles en</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Other software is available at</source>
        <translation>3. Otros programas disponibles en</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>4. This program was designed by </source>
        <translation>4. Este programa fue diseñado por </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5. Direct all questions to:</source>
        <translation>5. Envía tus preguntas a</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5. Direct all questions to</source>
        <translation>5. Envía tus preguntas a</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help 1, General Information</source>
        <translation>Ayuda 1, Información general</translation>
    </message>
</context>
<context>
    <name>GraphPanel</name>
    <message>
        <location filename="../graph/GraphPanel.cpp" line="+39"/>
        <source>Ratio (relative)</source>
        <translation>Razón (relativa)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time (days)</source>
        <translation>Tiempo (días)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ratio cursor</source>
        <translation>Cursor de la razón</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time cursor</source>
        <translation>Cursor del tiempo</translation>
    </message>
    <message>
        <location filename="../sessions/PlotWindow.cpp" line="+82"/>
        <source>Decay curve graph</source>
        <translation>Gráfica de la curva de desintegración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The ratio of the isotope left, 1 at the top and 0 at the bottom, against time in the unit the time axis names; the red dotted lines are the ratio and time cursors.</source>
        <translation>La razón del isótopo que queda, 1 arriba y 0 abajo, en función del tiempo, en la unidad que indica el eje del tiempo; las líneas rojas punteadas son los cursores de la razón y del tiempo.</translation>
    </message>
</context>
<context>
    <name>Isotopes</name>
    <message>
        <location filename="../sessions/IsotopeOptions.cpp" line="+13"/>
        <source>Select Isotope</source>
        <translation>Elige el isótopo</translation>
    </message>
    <message>
        <location filename="../model/Isotopes.h" line="+60"/>
        <source>Iodine 131 (8.04 days)</source>
        <translation>Yodo-131 (8.04 días)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Phosphorus 32 (14.28 days)</source>
        <translation>Fósforo-32 (14.28 días)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Strontium 90 (29.1 yrs.)</source>
        <translation>Estroncio-90 (29.1 años)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Carbon 14 (5715 yrs)</source>
        <translation>Carbono-14 (5715 años)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cobalt  60 (5.27 yrs)</source>
        <translation>Cobalto-60 (5.27 años)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Uranium 234  (245000 yrs)</source>
        <translation>Uranio-234 (245000 años)</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Time (days)</source>
        <translation>Tiempo (días)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time x 10 (years)</source>
        <translation>Tiempo × 10 (años)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time x 1000 (years)</source>
        <translation>Tiempo × 1000 (años)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time  (years)</source>
        <translation>Tiempo (años)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time x 100000 (years)</source>
        <translation>Tiempo × 100000 (años)</translation>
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
        <translation>Mayúsculas+Tab</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ctrl+Page Up</source>
        <translation>Ctrl+Re Pág</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Page Down</source>
        <translation>Ctrl+Av Pág</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter</source>
        <translation>Intro</translation>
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
        <translation>Mayúsculas+F1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Ctrl+Shift+Tab</source>
        <translation>Ctrl+Mayúsculas+Tab</translation>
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
        <translation>Control con una flecha lo mueve una milésima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control with an arrow moves it by a hundredth of the axis&apos;s unit</source>
        <translation>Control con una flecha lo mueve una centésima de la unidad del eje</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Page Up and Page Down by a hundredth</source>
        <extracomment>Follows how Control with an arrow moves the cursor</extracomment>
        <translation>Retroceder página y Avanzar página una centésima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page Up and Page Down by a tenth</source>
        <extracomment>Follows how Control with an arrow moves the cursor</extracomment>
        <translation>Retroceder página y Avanzar página una décima</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Control with them to the next tenth</source>
        <extracomment>&quot;them&quot; are Page Up and Page Down, told just before</extracomment>
        <translation>Control con ellas hasta la décima siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Control with them to the next whole unit</source>
        <extracomment>&quot;them&quot; are Page Up and Page Down, told just before</extracomment>
        <translation>Control con ellas hasta la unidad entera siguiente</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 plays the whole curve as sound</source>
        <translation>%1 reproduce toda la curva como sonido</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 switches the sound on or off</source>
        <translation>%1 activa o desactiva el sonido</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 lists every key</source>
        <translation>%1 enumera todas las teclas</translation>
    </message>
</context>
<context>
    <name>KeyboardPage</name>
    <message>
        <location line="-105"/>
        <source>The next or the previous control of the window, round from the last to the first.</source>
        <translation>El control siguiente o anterior de la ventana. Tras el último se vuelve al primero.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Move the cursor that has the focus by its smallest step. Up and Right raise its reading. Among the isotopes, choose the next or the previous one.</source>
        <translation>Mueven el cursor que tiene el foco su paso más pequeño. Arriba y Derecha aumentan su valor. Entre los isótopos, eligen el siguiente o el anterior.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Arrow keys</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ctrl+arrow keys</source>
        <translation>Ctrl+flechas</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Move a cursor by a thousandth of ratio, or by a hundredth of the time axis&apos;s unit.</source>
        <translation>Mueven un cursor una milésima de razón, o una centésima de la unidad del eje del tiempo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Move a cursor by a hundredth of ratio, or by a tenth of the time axis&apos;s unit.</source>
        <translation>Mueven un cursor una centésima de razón, o una décima de la unidad del eje del tiempo.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Move a cursor to the top or the bottom of the ratio axis, to the start or the end of the time axis.</source>
        <translation>Llevan un cursor arriba o abajo del eje de la razón, al principio o al final del eje del tiempo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Press the button that has the focus, or open the link.</source>
        <translation>Pulsan el botón que tiene el foco, o abren el enlace.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter in the Time box</source>
        <translation>Intro en la casilla Tiempo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reach the menu bar. The arrow keys move along it, Enter chooses.</source>
        <translation>Lleva a la barra de menús. Las flechas se mueven por ella, Intro elige.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bring the next or the previous window to the front.</source>
        <translation>Trae la ventana siguiente o anterior al frente.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>In the practice, check the answer written there.</source>
        <translation>En la práctica, comprueba la respuesta escrita en ella.</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Move a cursor to the next tick of its axis, a tenth of ratio or a whole unit of time.</source>
        <translation>Mueven un cursor hasta la siguiente marca de su eje, una décima de razón o una unidad entera de tiempo.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Open the help of the window in front.</source>
        <translation>Abre la ayuda de la ventana que está delante.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Switch the program&apos;s own voice on or off, which reads aloud what has the focus, for use without a screen reader.</source>
        <translation>Activa o desactiva la voz propia del programa, que lee en voz alta lo que tiene el foco, para usarlo sin lector de pantalla.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open this page from any window.</source>
        <translation>Abre esta página desde cualquier ventana.</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Close the window in front, where its title bar has a close box.</source>
        <translation>Cierra la ventana que está delante, si su barra de título tiene un botón de cierre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Play the whole curve as sound, from left to right. Any key stops it.</source>
        <translation>Reproduce toda la curva como sonido, de izquierda a derecha. Cualquier tecla la detiene.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Switch the curve&apos;s sound on or off, a tone that follows the curve as the cursors move.</source>
        <translation>Activa o desactiva el sonido de la curva, un tono que sigue la curva al mover los cursores.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Close this page, or the About box.</source>
        <translation>Cierra esta página, o la ventana Acerca de Radovezu.</translation>
    </message>
    <message>
        <location filename="../shell/KeyboardPage.cpp" line="+45"/>
        <source>The keys of Radovezu</source>
        <translation>Las teclas de Radovezu</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>KeysLine</name>
    <message>
        <location filename="../shell/KeysLine.cpp" line="+15"/>
        <source>%1 lists every key.</source>
        <translation>%1 muestra todas las teclas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 plays the curve as sound, %2 switches it on or off.</source>
        <extracomment>%1 and %2 are keys; &quot;it&quot; is the curve&apos;s sound</extracomment>
        <translation>%1 reproduce la curva como sonido, %2 lo activa o desactiva.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 reads aloud.</source>
        <extracomment>%1 is a key that switches the program&apos;s own voice on or off</extracomment>
        <translation>%1 lee en voz alta.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../shell/MainWindow.cpp" line="+30"/>
        <source>This computer has no voice for the program.</source>
        <extracomment>Shown at the foot of the frame when F9 finds no speech engine</extracomment>
        <translation>Este equipo no tiene voz para el programa.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Demonstration</source>
        <translation>Demostración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Practice Samples</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>own voice off</source>
        <translation>voz propia desactivada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>own voice on</source>
        <translation>voz propia activada</translation>
    </message>
</context>
<context>
    <name>PlotWindow</name>
    <message>
        <location filename="../sessions/PlotWindow.cpp" line="-10"/>
        <source>Plot or replot</source>
        <translation>Trazar</translation>
    </message>
</context>
<context>
    <name>PracticeHelpPage</name>
    <message>
        <location filename="../shell/PracticeHelpPage.cpp" line="+59"/>
        <source>Help Exercises</source>
        <translation>Ayuda de los ejercicios</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Directions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1. Click the Make Sample button.Plot the graph.</source>
        <translation>1. Pulsa Otra muestra y después Trazar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2. Set the vertical scale using the Ratio value.</source>
        <translation>2. Ajusta el cursor de la izquierda a la razón real.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3. Move the horizontal scale until it intersects the graph.</source>
        <translation>3. Mueve el cursor de abajo hasta que corte la curva.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4. If the graph is erased while moving the lines, use the Re-Plot button.</source>
        <translation>4. Si la curva se borra al mover las líneas, pulsa Trazar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>5. When you think you have the exact value for the age of  the sample, click the Check Answer button. The correct answer will be displayed in the box, and your %Error will also be displayed.</source>
        <translation>5. Cuando creas tener la edad exacta de la muestra, pulsa Comprobar. Escribe los números con punto, no con coma, por ejemplo 8726.7. Se mostrarán la respuesta correcta y tu porcentaje de error.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>6. %Error Scale:</source>
        <translation>6. Escala del % de error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>6. %Error Scale</source>
        <translation>6. Escala del % de error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expert                0 to 2.0</source>
        <translation>Experto        0 a 2.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excellent         2.1 to 5.0</source>
        <translation>Excelente    2.1 a 5.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good              5.1 to 8.0</source>
        <translation>Bien              5.1 a 8.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fair                8.1 to 10.0</source>
        <translation>Aceptable    8.1 a 10.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Poor              10.1 to 15.0</source>
        <translation>Deficiente    10.1 a 15.0</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <location filename="../sessions/PracticeWindow.cpp" line="+21"/>
        <source>Radovezu Practice</source>
        <translation>Radovezu Ejercicios</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+8"/>
        <source>Experimental Ratio</source>
        <translation>Razón experimental</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+6"/>
        <source>Actual Ratio</source>
        <translation>Razón real</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time(Age)</source>
        <translation>Edad</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Time, exact age</source>
        <translation>Edad exacta</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>% Error</source>
        <translation>% Error</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Plot/Re-Plot</source>
        <translation>Trazar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Plot</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Get A Sample</source>
        <translation>Otra muestra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Answer</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Time, your answer</source>
        <translation>Tiempo, tu respuesta</translation>
    </message>
    <message>
        <location filename="../sessions/PlotWindow.cpp" line="+98"/>
        <source>Write the number with a point, without commas, for example 8726.7</source>
        <translation>Escribe el número con punto, sin comas, por ejemplo 8726.7</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Write the number with the digits 0 to 9, for example 8726.7</source>
        <translation>Escribe el número con las cifras del 0 al 9, por ejemplo 8726.7</translation>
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
        <translation>Mayúsculas+Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrow keys</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+arrow keys</source>
        <translation>Control+flechas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Up</source>
        <translation>Retroceder página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Down</source>
        <translation>Avanzar página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Page Up</source>
        <translation>Control+Retroceder página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Page Down</source>
        <translation>Control+Avanzar página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter in the Time box</source>
        <translation>Intro en la casilla Tiempo</translation>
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
        <translation>Control+Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Shift+Tab</source>
        <translation>Control+Mayúsculas+Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+W</source>
        <translation>Control+W</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+F4</source>
        <translation>Control+F4</translation>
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
        <translation>Mayúsculas+F1</translation>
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
        <translation>AS_A_NUMBER</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 point %2</source>
        <extracomment>A number with decimals said aloud: %1 is its whole part, %2 its decimals. Where a screen reader&apos;s speech server would part the language&apos;s decimal sign from the digits, write the sign as a word (French: %1 virgule %2)</extracomment>
        <translation>%1,%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>minus %1</source>
        <extracomment>A negative number said aloud; %1 is the number without its sign</extracomment>
        <translation>menos %1</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <location filename="../model/Isotopes.h" line="+13"/>
        <source>Iodine 131</source>
        <translation>Yodo-131</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Phosphorus 32</source>
        <translation>Fósforo-32</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Strontium 90</source>
        <translation>Estroncio-90</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Carbon 14</source>
        <translation>Carbono-14</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cobalt 60</source>
        <translation>Cobalto-60</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Uranium 234</source>
        <translation>Uranio-234</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+10"/>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>tens of years</source>
        <translation>decenas de años</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>thousands of years</source>
        <translation>miles de años</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>hundreds of thousands of years</source>
        <translation>cientos de miles de años</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <location filename="../sessions/SpokenTexts.cpp" line="+61"/>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good</source>
        <translation>Bien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fair</source>
        <translation>Aceptable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Poor</source>
        <translation>Deficiente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>beyond the rating scale</source>
        <translation>fuera de la escala de evaluación</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, half life %2 days</source>
        <extracomment>%1 is an isotope, %2 its half-life</extracomment>
        <translation>%1, periodo de semidesintegración %2 días</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, half life %2 years</source>
        <translation>%1, periodo de semidesintegración %2 años</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time cursor, years</source>
        <translation>Cursor del tiempo, años</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time cursor, days</source>
        <translation>Cursor del tiempo, días</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 curve plotted, time in %2</source>
        <extracomment>%1 is an isotope, %2 the unit of the time axis</extracomment>
        <translation>curva del %1 trazada, tiempo en %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>new sample, ratio %1</source>
        <translation>nueva muestra, razón %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>exact age %1 days, your answer %2, error %3 percent, %4</source>
        <translation>edad exacta %1 días, tu respuesta %2, error %3 por ciento, %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>exact age %1 years, your answer %2, error %3 percent, %4</source>
        <translation>edad exacta %1 años, tu respuesta %2, error %3 por ciento, %4</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1, the cursors meet on the curve</source>
        <extracomment>%1 says what the curve shows where a cursor stands, or what the cursor reads</extracomment>
        <translation>%1, los cursores se cruzan en la curva</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no curve is plotted</source>
        <translation>no hay ninguna curva trazada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>curve at ratio %1</source>
        <translation>curva en la razón %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>meets the curve at about %1 days</source>
        <translation>corta la curva hacia los %1 días</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>meets the curve at about %1 million years</source>
        <translation>corta la curva hacia los %1 millones de años</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>meets the curve at about %1 thousand years</source>
        <translation>corta la curva hacia los %1 mil años</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>meets the curve at about %1 years</source>
        <translation>corta la curva hacia los %1 años</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1, past the end of the time axis</source>
        <extracomment>%1 says where the ratio cursor meets the curve</extracomment>
        <translation>%1, más allá del final del eje del tiempo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>does not meet the plotted curve</source>
        <translation>no corta la curva trazada</translation>
    </message>
</context>
<context>
    <name>VersionLine</name>
    <message>
        <location filename="../shell/VersionLine.cpp" line="+21"/>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <location filename="../shell/WelcomePage.cpp" line="+22"/>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Version 2.0</source>
        <translation>Versión 2.0</translation>
    </message>
</context>
</TS>
