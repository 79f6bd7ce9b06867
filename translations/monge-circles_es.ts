<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FigureExport</name>
    <message>
        <source>Monge&apos;s Circle Theorem</source>
        <translation>Teorema de Monge</translation>
    </message>
    <message>
        <source>The external tangents of each pair of circles meet in a point, and the three points lie on one line.</source>
        <translation>Las tangentes exteriores de cada par de círculos se cortan en un punto, y los tres puntos están en una misma recta.</translation>
    </message>
    <message>
        <source>Could not save “%1”: the folder “%2” does not exist.</source>
        <translation>No se pudo guardar «%1»: la carpeta «%2» no existe.</translation>
    </message>
    <message>
        <source>Could not save “%1”: you do not have permission to write there.</source>
        <translation>No se pudo guardar «%1»: no tiene permiso para escribir ahí.</translation>
    </message>
    <message>
        <source>Could not save “%1”: the disk can only be read.</source>
        <translation>No se pudo guardar «%1»: el disco es de solo lectura.</translation>
    </message>
    <message>
        <source>Could not save “%1”: the disk is full.</source>
        <translation>No se pudo guardar «%1»: el disco está lleno.</translation>
    </message>
    <message>
        <source>Could not save “%1”: the file is larger than this disk or account allows.</source>
        <translation>No se pudo guardar «%1»: el archivo es mayor de lo que permiten este disco o esta cuenta.</translation>
    </message>
    <message>
        <source>Could not save “%1”: it is a folder.</source>
        <translation>No se pudo guardar «%1»: es una carpeta.</translation>
    </message>
    <message>
        <source>Could not save “%1”.</source>
        <translation>No se pudo guardar «%1».</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2.</source>
        <translation>No se pudo guardar «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save “%1”: the figure could not be drawn.</source>
        <translation>No se pudo guardar «%1»: no se pudo dibujar la figura.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Shows Monge&apos;s circle theorem: the external tangents of each pair of three circles meet in a point, and the three points lie on one line.

Exit status: 0 done; 1 wrong usage, or no display to open a window on; 2 FILE is missing or not a valid figure; 3 OUT cannot be written.</source>
        <translation>Muestra el teorema de Monge: las tangentes exteriores de cada par de tres círculos se cortan en un punto, y los tres puntos están en una misma recta.

Códigos de salida: 0, correcto; 1, uso incorrecto o no hay pantalla en la que abrir una ventana; 2, ARCHIVO no existe o no es una figura válida; 3, no se puede escribir SALIDA.</translation>
    </message>
    <message>
        <source>Write OUT (.png, .svg or .pdf) from FILE or from --random and exit, without a window.</source>
        <translation>Escribe SALIDA (.png, .svg o .pdf) a partir de ARCHIVO o de --random y termina, sin abrir ninguna ventana.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>SALIDA</translation>
    </message>
    <message>
        <source>Pixels per surface pixel of a PNG export, 1 to 4 (default 1).</source>
        <translation>Píxeles por cada píxel de la superficie en una exportación PNG, de 1 a 4 (valor predeterminado: 1).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Start from a random figure instead of FILE.</source>
        <translation>Empieza con una figura aleatoria en lugar de ARCHIVO.</translation>
    </message>
    <message>
        <source>Seed of --random: the same seed gives the same figure.</source>
        <translation>Semilla de --random: la misma semilla da la misma figura.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>A figure file (.monge) to open.</source>
        <translation>Un archivo de figura (.monge) que abrir.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ARCHIVO]</translation>
    </message>
    <message>
        <source>one FILE at most, not %1</source>
        <translation>como máximo un ARCHIVO, no %1</translation>
    </message>
    <message>
        <source>give FILE or --random, not both</source>
        <translation>indique ARCHIVO o --random, no ambos</translation>
    </message>
    <message>
        <source>--seed goes with --random</source>
        <translation>--seed solo se usa junto con --random</translation>
    </message>
    <message>
        <source>--seed must be a whole number from 0 to 4294967295, not &quot;%1&quot;</source>
        <translation>--seed debe ser un número entero de 0 a 4294967295, no «%1»</translation>
    </message>
    <message>
        <source>--scale goes with --export to a PNG file</source>
        <translation>--scale solo se usa junto con --export a un archivo PNG</translation>
    </message>
    <message>
        <source>cannot export to &quot;%1&quot;: its name must end in .png, .svg or .pdf</source>
        <translation>no se puede exportar a «%1»: su nombre debe terminar en .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>--export needs a FILE or --random to export</source>
        <translation>--export necesita un ARCHIVO o --random que exportar</translation>
    </message>
    <message>
        <source>--scale is for PNG files; SVG and PDF are drawn as vectors</source>
        <translation>--scale es para archivos PNG; los SVG y PDF se dibujan como gráficos vectoriales</translation>
    </message>
    <message>
        <source>--scale must be a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>--scale debe ser un número entero de %1 a %2, no «%3»</translation>
    </message>
    <message>
        <source>%1 could not be drawn</source>
        <translation>no se pudo dibujar %1</translation>
    </message>
    <message>
        <source>%1 (see monge-circles --help)</source>
        <translation>%1 (véase monge-circles --help)</translation>
    </message>
</context>
<context>
    <name>TDesktopDialogs</name>
    <message>
        <source>Open Figure</source>
        <translation>Abrir figura</translation>
    </message>
    <message>
        <source>Save Figure</source>
        <translation>Guardar figura</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size (*.png)</source>
        <translation>Imagen PNG al doble de tamaño (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Figure</source>
        <translation>Exportar figura</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>The figure %1 has changed. Save the changes?</source>
        <translation>La figura «%1» ha cambiado. ¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Print Figure</source>
        <translation>Imprimir figura</translation>
    </message>
    <message>
        <source>The figure could not be printed on %1.</source>
        <translation>No se pudo imprimir la figura en %1.</translation>
    </message>
</context>
<context>
    <name>TDialogs</name>
    <message>
        <source>Figures (*.monge)</source>
        <translation>Figuras (*.monge)</translation>
    </message>
</context>
<context>
    <name>TFigureFile</name>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>el texto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1 is too large to be a figure file (%2 bytes; at most 1 MiB).</source>
        <translation>%1 es demasiado grande para ser un archivo de figura (%2 bytes; como máximo 1 MiB).</translation>
    </message>
    <message>
        <source>%1 is not a figure file: %2.</source>
        <translation>%1 no es un archivo de figura: %2.</translation>
    </message>
    <message>
        <source>%1 is not a valid figure file: %2.</source>
        <translation>%1 no es un archivo de figura válido: %2.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>it holds a list, not an object with &quot;format&quot;, &quot;version&quot; and &quot;circles&quot;</source>
        <translation>contiene una lista, no un objeto con &quot;format&quot;, &quot;version&quot; y &quot;circles&quot;</translation>
    </message>
    <message>
        <source>it has no &quot;format&quot;: &quot;%1&quot;</source>
        <translation>no tiene &quot;format&quot;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its &quot;format&quot; is %1, not &quot;%2&quot;</source>
        <translation>su &quot;format&quot; es %1, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>it has no &quot;version&quot;</source>
        <translation>no tiene &quot;version&quot;</translation>
    </message>
    <message>
        <source>&quot;version&quot; must be a whole number, not %1</source>
        <translation>&quot;version&quot; debe ser un número entero, no %1</translation>
    </message>
    <message>
        <source>%1 was made by a newer version of this program (version %2); this version opens version %3 only.</source>
        <translation>%1 se creó con una versión más reciente de este programa (versión %2); esta versión solo abre la versión %3.</translation>
    </message>
    <message>
        <source>&quot;version&quot; is %1; versions start at 1</source>
        <translation>&quot;version&quot; es %1; las versiones empiezan en 1</translation>
    </message>
    <message>
        <source>it has no &quot;circles&quot;</source>
        <translation>no tiene &quot;circles&quot;</translation>
    </message>
    <message>
        <source>&quot;circles&quot; must be a list, not %1</source>
        <translation>&quot;circles&quot; debe ser una lista, no %1</translation>
    </message>
    <message>
        <source>it has %1 circles; a figure has at most 3</source>
        <translation>tiene %1 círculos; una figura tiene como máximo 3</translation>
    </message>
    <message>
        <source>circle %1 must be an object with &quot;x&quot;, &quot;y&quot; and &quot;r&quot;, not %2</source>
        <translation>el círculo %1 debe ser un objeto con &quot;x&quot;, &quot;y&quot; y &quot;r&quot;, no %2</translation>
    </message>
    <message>
        <source>circle %1 has no &quot;%2&quot;</source>
        <translation>el círculo %1 no tiene &quot;%2&quot;</translation>
    </message>
    <message>
        <source>circle %1: &quot;%2&quot; must be a whole number, not %3</source>
        <translation>círculo %1: &quot;%2&quot; debe ser un número entero, no %3</translation>
    </message>
    <message>
        <source>circle %1: &quot;%2&quot; is %3, outside the range %4</source>
        <translation>círculo %1: &quot;%2&quot; es %3, fuera del intervalo %4</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a figure file.</source>
        <translation>%1 es una carpeta, no un archivo de figura.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>the figure has %1 circles</source>
        <translation>la figura tiene %1 círculos</translation>
    </message>
    <message>
        <source>The figure cannot be saved: no file name was given.</source>
        <translation>No se puede guardar la figura: no se indicó ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2.</source>
        <translation>No se puede guardar %1: %2.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>there is no permission to write in the folder %1</source>
        <translation>no hay permiso para escribir en la carpeta %1</translation>
    </message>
</context>
<context>
    <name>TFigureViews</name>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Off the line: %1 as drawn, %2 exact</source>
        <translation>Desviación de la recta: %1 en el dibujo, %2 exacta</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>New Circle</source>
        <translation>Nuevo círculo</translation>
    </message>
    <message>
        <source>Move Circle %1</source>
        <translation>Mover círculo %1</translation>
    </message>
    <message>
        <source>Resize Circle %1</source>
        <translation>Cambiar tamaño del círculo %1</translation>
    </message>
    <message>
        <source>Edit Figure</source>
        <translation>Editar figura</translation>
    </message>
    <message>
        <source>Given three circles of differing sizes
none of which lies completely inside
another, the common external tangent
lines for each pair of circles lie on a
straight line.

To illustrate, there are two methods for 
creating the circles;

1. Click the &quot;Make random circles&quot; button 
below or
2. Click and drag any point in
the field at left which is not inside an
existing circle and drag to define the 
radius of each circle.

Tangent lines for each pair of circles will 
be drawn automatically.  When all three 
circles have been defined the tangent line 
pairs will be extended and the intersection 
points connected (the red line);

Click and drag the center of any circle 
to move it.  Click and drag on the 
circumference to change a
circle size.</source>
        <translation>Dados tres círculos de distinto tamaño,
ninguno de ellos del todo dentro de otro,
las tangentes exteriores comunes de
cada par de círculos se cortan en tres
puntos que están en una misma recta.

Para ilustrarlo, hay dos formas de crear
los círculos:

1. Pulse el botón «Crear círculos
aleatorios» de abajo, o
2. Haga clic en un punto del campo de la
izquierda que no esté dentro de un
círculo ya existente y arrastre para fijar
el radio de cada círculo.

Las tangentes de cada par de círculos se
dibujan automáticamente. Cuando estén
los tres círculos, se prolongan los pares
de tangentes y se unen sus puntos de
corte (la línea roja).

Haga clic en el centro de un círculo y
arrastre para moverlo. Haga clic en la
circunferencia y arrastre para cambiar
su tamaño.</translation>
    </message>
    <message>
        <source>Monge&apos;s Circle Theorem, a demonstration by the monge-circles authors — https://en.wikipedia.org/wiki/Monge&apos;s_theorem</source>
        <translation>Teorema de Monge, una demostración de los autores de monge-circles — https://en.wikipedia.org/wiki/Monge&apos;s_theorem</translation>
    </message>
    <message>
        <source>Monge&apos;s Circle Theorem</source>
        <translation>Teorema de Monge</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Make random circles</source>
        <translation>Crear círculos aleatorios</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>Abrir %1 en el navegador web</translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>Animar</translation>
    </message>
    <message>
        <source>Make Random Circles</source>
        <translation>Crear círculos aleatorios</translation>
    </message>
    <message>
        <source>No circles.</source>
        <translation>Ningún círculo.</translation>
    </message>
    <message>
        <source>One circle.</source>
        <translation>Un círculo.</translation>
    </message>
    <message>
        <source>Two circles.</source>
        <translation>Dos círculos.</translation>
    </message>
    <message>
        <source>Three circles.</source>
        <translation>Tres círculos.</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>verde lima</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>azul cielo</translation>
    </message>
    <message>
        <source>Circle %1, %2: centre %3, %4, radius %5.</source>
        <translation>Círculo %1, %2: centro %3, %4, radio %5.</translation>
    </message>
    <message>
        <source>Red line through %1, %2 and %3.</source>
        <translation>Línea roja que pasa por %1, %2 y %3.</translation>
    </message>
    <message>
        <source>No red line: circles %1 and %2 are the same size.</source>
        <translation>Sin línea roja: los círculos %1 y %2 tienen el mismo tamaño.</translation>
    </message>
    <message>
        <source>No red line: circle %1 lies inside circle %2.</source>
        <translation>Sin línea roja: el círculo %1 está dentro del círculo %2.</translation>
    </message>
    <message>
        <source>No red line: the tangents of circles %1 and %2 do not meet.</source>
        <translation>Sin línea roja: las tangentes de los círculos %1 y %2 no se cortan.</translation>
    </message>
    <message>
        <source>Drawing surface, no circles</source>
        <translation>Superficie de dibujo, sin círculos</translation>
    </message>
    <message>
        <source>Drawing surface, one circle</source>
        <translation>Superficie de dibujo, un círculo</translation>
    </message>
    <message>
        <source>Drawing surface, two circles</source>
        <translation>Superficie de dibujo, dos círculos</translation>
    </message>
    <message>
        <source>Drawing surface, three circles and the red line</source>
        <translation>Superficie de dibujo, tres círculos y la línea roja</translation>
    </message>
    <message>
        <source>Drawing surface, three circles, no red line</source>
        <translation>Superficie de dibujo, tres círculos, sin línea roja</translation>
    </message>
    <message>
        <source>Internal centre of circles %1 and %2 at %3.</source>
        <translation>Centro de homotecia interior de los círculos %1 y %2 en %3.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Copy Figure</source>
        <translation>&amp;Copiar figura</translation>
    </message>
    <message>
        <source>Make Random &amp;Circles</source>
        <translation>Crear círculos &amp;aleatorios</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>R&amp;establecer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Internal Tangents</source>
        <translation>Tangentes &amp;interiores</translation>
    </message>
    <message>
        <source>Centres and A&amp;xes</source>
        <translation>&amp;Centros y ejes</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Etiquetas</translation>
    </message>
    <message>
        <source>&amp;Straightness</source>
        <translation>&amp;Rectitud</translation>
    </message>
    <message>
        <source>A&amp;nimate</source>
        <translation>A&amp;nimar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>The &amp;Theorem</source>
        <translation>El &amp;teorema</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>About Monge&apos;s Circle Theorem</source>
        <translation>Acerca del Teorema de Monge</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Monge&apos;s Circle Theorem&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An interactive demonstration: the external common tangents of each pair of three circles meet in a point, and the three points lie on one line.&lt;/p&gt;&lt;p&gt;By the monge-circles authors. Free software under the MIT licence.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Teorema de Monge&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Una demostración interactiva: las tangentes exteriores comunes de cada par de tres círculos se cortan en un punto, y los tres puntos están en una misma recta.&lt;/p&gt;&lt;p&gt;De los autores de monge-circles. Software libre bajo la licencia MIT.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Monge&apos;s Circle Theorem</source>
        <translation>Teorema de Monge</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>%1 cannot be exported: choose a PNG, SVG or PDF file.</source>
        <translation>No se puede exportar %1: elija un archivo PNG, SVG o PDF.</translation>
    </message>
    <message>
        <source>&amp;Thick Lines</source>
        <translation>Líneas &amp;gruesas</translation>
    </message>
</context>
<context>
    <name>TStartupMessages</name>
    <message>
        <source>this is a Wayland session and Qt&apos;s Wayland platform plugin is not installed: install the package qt6-wayland, or run the program with QT_QPA_PLATFORM=xcb</source>
        <translation>esta es una sesión Wayland y el complemento de plataforma Wayland de Qt no está instalado: instale el paquete qt6-wayland o ejecute el programa con QT_QPA_PLATFORM=xcb</translation>
    </message>
    <message>
        <source>there is no display platform &quot;%1&quot; (set by QT_QPA_PLATFORM or -platform); the installed ones are: %2; unset QT_QPA_PLATFORM or choose one of them</source>
        <translation>no existe la plataforma gráfica «%1» (indicada con QT_QPA_PLATFORM o -platform); las instaladas son: %2; deje QT_QPA_PLATFORM sin definir o elija una de ellas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot; (DISPLAY); start the program from a desktop session, or without a screen on a virtual display: xvfb-run monge-circles</source>
        <translation>no se puede abrir la pantalla X «%1» (DISPLAY); inicie el programa desde una sesión de escritorio o, sin monitor, en una pantalla virtual: xvfb-run monge-circles</translation>
    </message>
    <message>
        <source>no display platform could be started (%1)</source>
        <translation>no se pudo iniciar ninguna plataforma gráfica (%1)</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); start the program from a desktop session, or without a screen on a virtual display: xvfb-run monge-circles</source>
        <translation>no se encontró ninguna pantalla (DISPLAY y WAYLAND_DISPLAY no están definidas); inicie el programa desde una sesión de escritorio o, sin monitor, en una pantalla virtual: xvfb-run monge-circles</translation>
    </message>
</context>
</TS>
