<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info. del &amp;sistema...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento.</translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright and may not be redistributed.</source>
        <translation>Advertencia: este programa está protegido por derechos de autor y no puede redistribuirse.</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>about %1</source>
        <extracomment>A number a box shows in full, rounded; %1 is the rounded number</extracomment>
        <translation>aproximadamente %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Learn radioactive dating with decay curves.
Started without options, the program opens its window.</source>
        <translation>Aprender la datación radiométrica con curvas de desintegración.
Si se inicia sin opciones, el programa abre su ventana.</translation>
    </message>
    <message>
        <source>Print this usage and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Print the program&apos;s version and exit.</source>
        <translation>Mostrar la versión del programa y salir.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
</context>
<context>
    <name>CurveFile</name>
    <message>
        <source>The curve file &quot;%1&quot; could not be created: %2.</source>
        <translation>No se pudo crear el archivo de la curva «%1»: %2.</translation>
    </message>
    <message>
        <source>The curve file &quot;%1&quot; could not be written: %2.</source>
        <translation>No se pudo escribir el archivo de la curva «%1»: %2.</translation>
    </message>
    <message>
        <source>The curve file &quot;%1&quot; could not be read: %2.</source>
        <translation>No se pudo leer el archivo de la curva «%1»: %2.</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>it holds no points</source>
        <translation>no contiene ningún punto</translation>
    </message>
    <message>
        <source>line %1 is cut off</source>
        <translation>la línea %1 está incompleta</translation>
    </message>
    <message>
        <source>line %1 is not a pair of numbers</source>
        <translation>la línea %1 no es un par de números</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>DemonstrationHelpPage</name>
    <message>
        <source>Help Demonstrations</source>
        <translation>Ayuda – Demostración</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>1. Radovezu is a method which is used to determine the age of a sample. Usually the ratio of carbon 14 to carbon 12 is used for most organic samples. However, other isotope ratios can be used.</source>
        <translation>1. Radovezu es un método que sirve para determinar la edad de una muestra. En la mayoría de las muestras orgánicas se usa la razón entre el carbono-14 y el carbono-12. Sin embargo, también pueden usarse otras razones isotópicas.</translation>
    </message>
    <message>
        <source>2.Set the ratio on the vertical scale. Adjust the horizontal scale until it intersect the graph. Compare your value with the exact value.</source>
        <translation>2. Ajusta la razón en la escala vertical. Mueve la escala horizontal hasta que corte la curva. Compara tu valor con el valor exacto.</translation>
    </message>
    <message>
        <source>2.Set the ratio on the vertical scale. Adjust the horizontal scale until it intersect the graph. The age of the sample is given on the horizontal scale.</source>
        <translation>2. Ajusta la razón en la escala vertical. Mueve la escala horizontal hasta que corte la curva. La edad de la muestra se lee en la escala horizontal.</translation>
    </message>
    <message>
        <source>3.You may select other samples to experiment with.Graphic solutions contain errors. </source>
        <translation>3. Puedes elegir otras muestras para experimentar. Las soluciones gráficas siempre tienen errores. Los números se escriben con punto, p.&#xa0;ej.&#xa0;4.45.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the re-plot button.</source>
        <translation>4. Si la curva se borra mientras mueves las líneas rojas, puedes volver a trazarla con el botón «Trazar».</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next demonstration.</source>
        <translation>5. Usa el botón «Borrar» para borrar la curva antes de una nueva demostración.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DemonstrationWindow</name>
    <message>
        <source>Radovezu Demonstration</source>
        <translation>Radovezu – Demostración</translation>
    </message>
    <message>
        <source>Plot/Re-Plot</source>
        <translation>Trazar</translation>
    </message>
    <message>
        <source>Clear Plot</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Experimental Values </source>
        <translation>Valores experimentales</translation>
    </message>
    <message>
        <source>Ratio-Value</source>
        <translation>Razón</translation>
    </message>
    <message>
        <source>Time-Value</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Actual Values</source>
        <translation>Valores reales</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Razón</translation>
    </message>
    <message>
        <source>Time(Age)</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Experimental Values, Ratio-Value</source>
        <translation>Valores experimentales, razón</translation>
    </message>
    <message>
        <source>Experimental Values, Time-Value</source>
        <translation>Valores experimentales, tiempo</translation>
    </message>
    <message>
        <source>Actual Values, Ratio</source>
        <translation>Valores reales, razón</translation>
    </message>
    <message>
        <source>Actual Values, Time(Age)</source>
        <translation>Valores reales, edad</translation>
    </message>
</context>
<context>
    <name>GeneralHelpPage</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Ayuda 1 – Información general</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Elige la demostración o los ejercicios.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Otros programas disponibles en:</translation>
    </message>
    <message>
        <source>4. This program was designed by </source>
        <translation>4. Este programa fue diseñado por </translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Envía tus preguntas a:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>GraphPanel</name>
    <message>
        <source>Ratio (relative)</source>
        <translation>Razón (relativa)</translation>
    </message>
    <message>
        <source>Time (days)</source>
        <translation>Tiempo (días)</translation>
    </message>
    <message>
        <source>Ratio cursor</source>
        <translation>Cursor de la razón</translation>
    </message>
    <message>
        <source>Time cursor</source>
        <translation>Cursor del tiempo</translation>
    </message>
    <message>
        <source>Decay curve graph</source>
        <translation>Gráfica de la curva de desintegración</translation>
    </message>
    <message>
        <source>The ratio of the isotope left, 1 at the top and 0 at the bottom, against time in the unit the time axis names; the red dotted lines are the ratio and time cursors.</source>
        <translation>La razón del isótopo que queda, 1 arriba y 0 abajo, en función del tiempo, en la unidad que indica el eje del tiempo; las líneas rojas punteadas son los cursores de la razón y del tiempo.</translation>
    </message>
</context>
<context>
    <name>Isotopes</name>
    <message>
        <source>Select Isotope</source>
        <translation>Elige el isótopo</translation>
    </message>
    <message>
        <source>Iodine 131 (8.04 days)</source>
        <translation>Yodo-131 (8.04 días)</translation>
    </message>
    <message>
        <source>Phosphorus 32 (14.28 days)</source>
        <translation>Fósforo-32 (14.28 días)</translation>
    </message>
    <message>
        <source>Strontium 90 (29.1 yrs.)</source>
        <translation>Estroncio-90 (29.1 años)</translation>
    </message>
    <message>
        <source>Carbon 14 (5715 yrs)</source>
        <translation>Carbono-14 (5715 años)</translation>
    </message>
    <message>
        <source>Cobalt  60 (5.27 yrs)</source>
        <translation>Cobalto-60 (5.27 años)</translation>
    </message>
    <message>
        <source>Uranium 234  (245000 yrs)</source>
        <translation>Uranio-234 (245000 años)</translation>
    </message>
    <message>
        <source>Time (days)</source>
        <translation>Tiempo (días)</translation>
    </message>
    <message>
        <source>Time x 10 (years)</source>
        <translation>Tiempo × 10 (años)</translation>
    </message>
    <message>
        <source>Time x 1000 (years)</source>
        <translation>Tiempo × 1000 (años)</translation>
    </message>
    <message>
        <source>Time  (years)</source>
        <translation>Tiempo (años)</translation>
    </message>
    <message>
        <source>Time x 100000 (years)</source>
        <translation>Tiempo × 100000 (años)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Demonstration</source>
        <translation>Demostración</translation>
    </message>
    <message>
        <source>Practice Samples</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>PracticeHelpPage</name>
    <message>
        <source>Help Exercises</source>
        <translation>Ayuda – Ejercicios</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>1. Click the Make Sample button.Plot the graph.</source>
        <translation>1. Pulsa «Otra muestra» y después «Trazar».</translation>
    </message>
    <message>
        <source>2. Set the vertical scale using the Ratio value.</source>
        <translation>2. Ajusta la escala vertical a la razón real.</translation>
    </message>
    <message>
        <source>3. Move the horizontal scale until it intersects the graph.</source>
        <translation>3. Mueve la escala horizontal hasta que corte la curva.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while moving the lines, use the Re-Plot button.</source>
        <translation>4. Si la curva se borra al mover las líneas, pulsa «Trazar».</translation>
    </message>
    <message>
        <source>5. When you think you have the exact value for the age of  the sample, click the Check Answer button. The correct answer will be displayed in the box, and your %Error will also be displayed.</source>
        <translation>5. Cuando creas tener la edad exacta de la muestra, pulsa «Comprobar» (números con punto, p.&#xa0;ej.&#xa0;8726.7). Se mostrarán la respuesta correcta y tu % de error.</translation>
    </message>
    <message>
        <source>6. %Error Scale:</source>
        <translation>6. Escala del % de error:</translation>
    </message>
    <message>
        <source>Expert                0 to 2.0</source>
        <translation>Experto        0 a 2.0</translation>
    </message>
    <message>
        <source>Excellent         2.1 to 5.0</source>
        <translation>Excelente    2.1 a 5.0</translation>
    </message>
    <message>
        <source>Good              5.1 to 8.0</source>
        <translation>Bien              5.1 a 8.0</translation>
    </message>
    <message>
        <source>Fair                8.1 to 10.0</source>
        <translation>Aceptable    8.1 a 10.0</translation>
    </message>
    <message>
        <source>Poor              10.1 to 15.0</source>
        <translation>Deficiente    10.1 a 15.0</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Radovezu Practice</source>
        <translation>Radovezu – Ejercicios</translation>
    </message>
    <message>
        <source>Experimental Ratio</source>
        <translation>Razón experimental</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Actual Ratio</source>
        <translation>Razón real</translation>
    </message>
    <message>
        <source>Time(Age)</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>% Error</source>
        <translation>% Error</translation>
    </message>
    <message>
        <source>Plot/Re-Plot</source>
        <translation>Trazar</translation>
    </message>
    <message>
        <source>Clear Plot</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Get A Sample</source>
        <translation>Otra muestra</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Time, your answer</source>
        <translation>Tiempo, tu respuesta</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>Iodine 131</source>
        <translation>Yodo-131</translation>
    </message>
    <message>
        <source>Phosphorus 32</source>
        <translation>Fósforo-32</translation>
    </message>
    <message>
        <source>Strontium 90</source>
        <translation>Estroncio-90</translation>
    </message>
    <message>
        <source>Carbon 14</source>
        <translation>Carbono-14</translation>
    </message>
    <message>
        <source>Cobalt 60</source>
        <translation>Cobalto-60</translation>
    </message>
    <message>
        <source>Uranium 234</source>
        <translation>Uranio-234</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>tens of years</source>
        <translation>decenas de años</translation>
    </message>
    <message>
        <source>thousands of years</source>
        <translation>miles de años</translation>
    </message>
    <message>
        <source>hundreds of thousands of years</source>
        <translation>cientos de miles de años</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Aceptable</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Deficiente</translation>
    </message>
    <message>
        <source>beyond the rating scale</source>
        <translation>fuera de la escala de evaluación</translation>
    </message>
    <message>
        <source>Time cursor, years</source>
        <translation>Cursor del tiempo, años</translation>
    </message>
    <message>
        <source>Time cursor, days</source>
        <translation>Cursor del tiempo, días</translation>
    </message>
    <message>
        <source>%1 curve plotted; time in %2</source>
        <extracomment>%1 is an isotope, %2 the unit of the time axis</extracomment>
        <translation>curva del %1 trazada; tiempo en %2</translation>
    </message>
    <message>
        <source>new sample: ratio %1</source>
        <translation>nueva muestra: razón %1</translation>
    </message>
    <message>
        <source>exact age %1 days; your answer %2; error %3 percent: %4</source>
        <translation>edad exacta %1 días; tu respuesta %2; error %3 por ciento: %4</translation>
    </message>
    <message>
        <source>exact age %1 years; your answer %2; error %3 percent: %4</source>
        <translation>edad exacta %1 años; tu respuesta %2; error %3 por ciento: %4</translation>
    </message>
    <message>
        <source>the cursors meet on the curve</source>
        <translation>los cursores se cruzan en la curva</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two announcements said one after the other</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>no curve is plotted</source>
        <translation>no hay ninguna curva trazada</translation>
    </message>
    <message>
        <source>curve at ratio %1</source>
        <translation>curva en la razón %1</translation>
    </message>
    <message>
        <source>meets the curve at about %1 days</source>
        <translation>corta la curva hacia los %1 días</translation>
    </message>
    <message>
        <source>meets the curve at about %1 thousand years</source>
        <translation>corta la curva hacia los %1 mil años</translation>
    </message>
    <message>
        <source>meets the curve at about %1 years</source>
        <translation>corta la curva hacia los %1 años</translation>
    </message>
    <message>
        <source>%1, past the end of the time axis</source>
        <extracomment>%1 says where the ratio cursor meets the curve</extracomment>
        <translation>%1, más allá del final del eje del tiempo</translation>
    </message>
    <message>
        <source>does not meet the plotted curve</source>
        <translation>no corta la curva trazada</translation>
    </message>
</context>
<context>
    <name>VersionLine</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Versión 2.0</translation>
    </message>
</context>
</TS>
