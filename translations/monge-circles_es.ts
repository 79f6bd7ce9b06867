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
</context>
<context>
    <name>TCircleDialog</name>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Circle %1</source>
        <translation>Círculo %1</translation>
    </message>
    <message>
        <source>&amp;Circle:</source>
        <translation>&amp;Círculo:</translation>
    </message>
    <message>
        <source>Centre &amp;x:</source>
        <translation>Centro &amp;x:</translation>
    </message>
    <message>
        <source>Centre &amp;y:</source>
        <translation>Centro &amp;y:</translation>
    </message>
    <message>
        <source>&amp;Radius:</source>
        <translation>&amp;Radio:</translation>
    </message>
    <message>
        <source>The centre&apos;s x</source>
        <translation>La x del centro</translation>
    </message>
    <message>
        <source>The centre&apos;s y</source>
        <translation>La y del centro</translation>
    </message>
    <message>
        <source>The radius</source>
        <translation>El radio</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <extracomment>%1 the field (&quot;The radius&quot;), %2 and %3 the ends of its range.</extracomment>
        <translation>%1 debe ser un número entero de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 must lie from %2 to %3.</source>
        <extracomment>%1 the field (&quot;The radius&quot;), %2 and %3 the ends of its range.</extracomment>
        <translation>%1 debe estar entre %2 y %3.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>OUT</source>
        <translation>SALIDA</translation>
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
        <source>--export needs a FILE or --random to export</source>
        <translation>--export necesita un ARCHIVO o --random que exportar</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--seed must be a whole number from 0 to 4294967295, not “%1”</source>
        <translation>--seed debe ser un número entero de 0 a 4294967295, no «%1»</translation>
    </message>
    <message>
        <source>cannot write “%1”: the figure could not be drawn.</source>
        <translation>no se puede escribir «%1»: no se pudo dibujar la figura.</translation>
    </message>
    <message>
        <source>%1 (see monge-circles --help).</source>
        <translation>%1 (véase monge-circles --help).</translation>
    </message>
    <message>
        <source>--%1 may be given only once</source>
        <translation>--%1 solo puede indicarse una vez</translation>
    </message>
    <message>
        <source>FILE is an empty name</source>
        <translation>ARCHIVO es un nombre vacío</translation>
    </message>
    <message>
        <source>cannot open “%1”: the file name is not valid UTF-8.</source>
        <translation>no se puede abrir «%1»: el nombre del archivo no es UTF-8 válido.</translation>
    </message>
    <message>
        <source>cannot write “%1”: the file name is not valid UTF-8.</source>
        <translation>no se puede escribir «%1»: el nombre del archivo no es UTF-8 válido.</translation>
    </message>
    <message>
        <source>cannot write “%1”: it is the figure being read.</source>
        <translation>no se puede escribir «%1»: es la figura que se está leyendo.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LISTA</translation>
    </message>
    <message>
        <source>--views goes with --export; the window has the View menu</source>
        <translation>--views va con --export; la ventana tiene el menú Ver</translation>
    </message>
    <message>
        <source>NAME[:OPTIONS]</source>
        <translation>NOMBRE[:OPCIONES]</translation>
    </message>
    <message>
        <source>The window system&apos;s plugin to show the window with (xcb, wayland, offscreen and the like), with its options.</source>
        <translation>El complemento del sistema de ventanas con el que se muestra la ventana (xcb, wayland, offscreen y similares), con sus opciones.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>CARPETA</translation>
    </message>
    <message>
        <source>The folder that holds the window system&apos;s plugins.</source>
        <translation>La carpeta que contiene los complementos del sistema de ventanas.</translation>
    </message>
    <message>
        <source>THEME</source>
        <translation>TEMA</translation>
    </message>
    <message>
        <source>The desktop&apos;s theme of dialogs and icons to use.</source>
        <translation>El tema del escritorio para los diálogos y los iconos.</translation>
    </message>
    <message>
        <source>PLUGIN</source>
        <translation>COMPLEMENTO</translation>
    </message>
    <message>
        <source>A further plugin of input devices to load.</source>
        <translation>Un complemento más de dispositivos de entrada que cargar.</translation>
    </message>
    <message>
        <source>GEOMETRY</source>
        <translation>GEOMETRÍA</translation>
    </message>
    <message>
        <source>The window&apos;s size and place, as WIDTHxHEIGHT+LEFT+TOP (937x655+50+50).</source>
        <translation>El tamaño y la posición de la ventana, como ANCHOxALTO+IZQUIERDA+ARRIBA (937x655+50+50).</translation>
    </message>
    <message>
        <source>ICON</source>
        <translation>ICONO</translation>
    </message>
    <message>
        <source>The window&apos;s icon, an image file.</source>
        <translation>El icono de la ventana, un archivo de imagen.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TÍTULO</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>El título de la ventana.</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>SESIÓN</translation>
    </message>
    <message>
        <source>The desktop&apos;s session the window is restored from.</source>
        <translation>La sesión del escritorio de la que se restaura la ventana.</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>ESTILO</translation>
    </message>
    <message>
        <source>The look of the controls (Fusion, Windows and the like).</source>
        <translation>El aspecto de los controles (Fusion, Windows y similares).</translation>
    </message>
    <message>
        <source>A style sheet of the controls.</source>
        <translation>Una hoja de estilo de los controles.</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>PANTALLA</translation>
    </message>
    <message>
        <source>The X11 display to open the window on.</source>
        <translation>La pantalla X11 en la que abrir la ventana.</translation>
    </message>
    <message>
        <source>On X11, the same as -qwindowgeometry.</source>
        <translation>En X11, lo mismo que -qwindowgeometry.</translation>
    </message>
    <message>
        <source>Lays the window out from right to left.</source>
        <translation>Dispone la ventana de derecha a izquierda.</translation>
    </message>
    <message>
        <source>On X11, never grabs the mouse and the keyboard (for debugging).</source>
        <translation>En X11, nunca captura el ratón ni el teclado (para depurar).</translation>
    </message>
    <message>
        <source>On X11, grabs them even under a debugger.</source>
        <translation>En X11, los captura incluso bajo un depurador.</translation>
    </message>
    <message>
        <source>On X11, waits for the display&apos;s answer to each request (for debugging).</source>
        <translation>En X11, espera la respuesta de la pantalla a cada petición (para depurar).</translation>
    </message>
    <message>
        <source>Prints how many controls were made, at the end.</source>
        <translation>Muestra al final cuántos controles se crearon.</translation>
    </message>
    <message>
        <source>Shows Monge&apos;s circle theorem: the external tangents of each pair of three circles meet in a point, and the three points lie on one line.

Exit status: 0 done; 1 wrong usage (an unknown or repeated option, a missing or bad value, two FILEs), or no display to open a window on; 2 FILE is missing or not a valid figure, or its name is not valid UTF-8; 3 OUT cannot be written, is FILE itself, or its name is not valid UTF-8.</source>
        <translation>Muestra el teorema de Monge: las tangentes exteriores de cada par de tres círculos se cortan en un punto, y los tres puntos están en una misma recta.

Códigos de salida: 0, correcto; 1, uso incorrecto (una opción desconocida o repetida, un valor que falta o no es válido, dos ARCHIVOs) o no hay pantalla en la que abrir una ventana; 2, ARCHIVO no existe, no es una figura válida o su nombre no es UTF-8 válido; 3, no se puede escribir SALIDA, es el propio ARCHIVO o su nombre no es UTF-8 válido.</translation>
    </message>
    <message>
        <source>Pixels per surface pixel of a PNG, 1 to 4, or of an animation, 1 or 2 (default 1).</source>
        <translation>Píxeles por píxel de la superficie de un PNG, de 1 a 4, o de una animación, 1 o 2 (valor predeterminado: 1).</translation>
    </message>
    <message>
        <source>Seed of --random and of the animation&apos;s drift (default 1 for a FILE): the same seed gives the same figure and the same drift.</source>
        <translation>Semilla de --random y de la deriva de la animación (valor predeterminado para un ARCHIVO: 1): la misma semilla da la misma figura y la misma deriva.</translation>
    </message>
    <message>
        <source>The surface&apos;s black edge in the export: designed (top and left, the default), full (all four sides) or none.</source>
        <translation>El borde negro de la superficie en la exportación: designed (arriba y a la izquierda, el predeterminado), full (los cuatro lados) o none.</translation>
    </message>
    <message>
        <source>EDGE</source>
        <translation>BORDE</translation>
    </message>
    <message>
        <source>Length of the animation&apos;s loop in seconds, 1 to 60 (default 6).</source>
        <translation>Duración del bucle de la animación en segundos, de 1 a 60 (valor predeterminado: 6).</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Frames per second of the animation: 10, 20, 25 or 50 for a GIF, 1 to 60 for a WebP (default 25).</source>
        <translation>Imágenes por segundo de la animación: 10, 20, 25 o 50 para un GIF, de 1 a 60 para un WebP (valor predeterminado: 25).</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>--seed goes with --random or with --export to a GIF or WebP file</source>
        <translation>--seed va con --random o con --export a un archivo GIF o WebP</translation>
    </message>
    <message>
        <source>--scale is for PNG, GIF and WebP files; SVG, PDF and TikZ are drawn as vectors</source>
        <translation>--scale es para archivos PNG, GIF y WebP; SVG, PDF y TikZ se dibujan como vectores</translation>
    </message>
    <message>
        <source>--border must be designed, full or none, not “%1”</source>
        <translation>--border debe ser designed, full o none, no «%1»</translation>
    </message>
    <message>
        <source>--%1 goes with --export to a GIF or WebP file</source>
        <translation>--%1 va con --export a un archivo GIF o WebP</translation>
    </message>
    <message>
        <source>--fps of a GIF must be 10, 20, 25 or 50, whose frames last whole hundredths of a second, not “%1”</source>
        <translation>--fps de un GIF debe ser 10, 20, 25 o 50, cuyas imágenes duran centésimas de segundo enteras, no «%1»</translation>
    </message>
    <message>
        <source>--%1 goes with --export; the window has the Export dialog</source>
        <translation>--%1 va con --export; la ventana tiene el diálogo Exportar</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3, not “%4”</source>
        <translation>--%1 debe ser un número entero de %2 a %3, no «%4»</translation>
    </message>
    <message>
        <source>Write OUT from FILE or from --random and exit, without a window: a picture (.png, .svg, .pdf, a TikZ picture .tikz or a LaTeX page .tex), the animation (.gif or .webp) or the figure file (.monge).</source>
        <translation>Escribir SALIDA a partir de ARCHIVO o de --random y salir, sin ventana: una imagen (.png, .svg, .pdf, una imagen TikZ .tikz o una página LaTeX .tex), la animación (.gif o .webp) o el archivo de figura (.monge).</translation>
    </message>
    <message>
        <source>cannot write “%1”: its name must end in .png, .svg, .pdf, .tikz, .tex, .gif, .webp or .monge</source>
        <translation>no se puede escribir «%1»: su nombre debe terminar en .png, .svg, .pdf, .tikz, .tex, .gif, .webp o .monge</translation>
    </message>
    <message>
        <source>The part of the plane the export shows: designed (the designed surface, the default), whole (the whole figure, every meeting point with it) or file (the view FILE keeps).</source>
        <translation>La parte del plano que muestra la exportación: designed (la superficie original, el predeterminado), whole (la figura entera, con cada punto de encuentro) o file (la vista que guarda el ARCHIVO).</translation>
    </message>
    <message>
        <source>FRAME</source>
        <translation>ENCUADRE</translation>
    </message>
    <message>
        <source>--frame must be designed, whole or file, not “%1”</source>
        <translation>--frame debe ser designed, whole o file, no «%1»</translation>
    </message>
    <message>
        <source>--frame file needs a FILE; --random has no file</source>
        <translation>--frame file necesita un ARCHIVO; --random no tiene archivo</translation>
    </message>
    <message>
        <source>Views the export shows, separated by commas: internal, axes, labels, straightness, menelaus, thick, construction, or all (all but construction); without it, those FILE&apos;s lesson keeps.</source>
        <translation>Vistas que muestra la exportación, separadas por comas: internal, axes, labels, straightness, menelaus, thick, construction, o all (todas menos construction); sin ella, las que guarda la lección de FILE.</translation>
    </message>
    <message>
        <source>The construction step the export shows, 1 to 9; it shows the construction steps.</source>
        <translation>El paso de la construcción que muestra la exportación, de 1 a 9; muestra los pasos de la construcción.</translation>
    </message>
    <message>
        <source>--border and --frame are for pictures; a figure file holds the circles and their lesson</source>
        <translation>--border y --frame son para imágenes; un archivo de figura contiene los círculos y su lección</translation>
    </message>
    <message>
        <source>unknown view in “%1”: the views are internal, axes, labels, straightness, menelaus, thick and construction, or all</source>
        <translation>vista desconocida en «%1»: las vistas son internal, axes, labels, straightness, menelaus, thick y construction, o all</translation>
    </message>
</context>
<context>
    <name>TConstructionSteps</name>
    <message>
        <source>(%1,&#xa0;%2)</source>
        <extracomment>A point of the construction: %1 its x, %2 its y (a no-break space keeps it on one line).</extracomment>
        <translation>(%1;&#xa0;%2)</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <extracomment>A segment: %1 and %2 its ends, as points.</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A meeting point: %1 its name (S12, S13, S23), %2 where it lies.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>no %1</source>
        <extracomment>A meeting point that does not exist: %1 its name.</extracomment>
        <translation>no hay %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>The caption on the surface: %1 the step&apos;s number, %2 what it does.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <extracomment>What a screen reader hears: %1 the step&apos;s number, %2 the last step, %3 what it does.</extracomment>
        <translation>Paso %1 de %2: %3</translation>
    </message>
    <message>
        <source>No circles yet: draw one to begin the construction.</source>
        <translation>Aún no hay círculos: dibuje uno para empezar la construcción.</translation>
    </message>
    <message>
        <source>Circle 1 and its centre C1: a second circle starts the construction.</source>
        <translation>El círculo 1 y su centro C1: un segundo círculo empieza la construcción.</translation>
    </message>
    <message>
        <source>Circles 1 and 2 and their centres C1 and C2: the steps build their external tangents.</source>
        <translation>Los círculos 1 y 2 y sus centros C1 y C2: los pasos construyen sus tangentes exteriores.</translation>
    </message>
    <message>
        <source>Circles 1, 2 and 3 and their centres C1, C2 and C3: the steps build the tangents of circles %1 and %2 first.</source>
        <extracomment>%1 and %2 the circles whose tangents are built step by step.</extracomment>
        <translation>Los círculos 1, 2 y 3 y sus centros C1, C2 y C3: los pasos construyen primero las tangentes de los círculos %1 y %2.</translation>
    </message>
    <message>
        <source>Shrink circle %1 by the radius of circle %2: centre %3, radius %4.</source>
        <extracomment>%1 the larger circle, %2 the smaller; %3 the centre, %4 the radius of the reduced circle.</extracomment>
        <translation>Reduzca el círculo %1 en el radio del círculo %2: centro %3, radio %4.</translation>
    </message>
    <message>
        <source>Shrink circle %1 by the radius of circle %2: of equal radii only its centre %3 is left.</source>
        <extracomment>%1 the larger circle, %2 the smaller; %3 the centre left.</extracomment>
        <translation>Reduzca el círculo %1 en el radio del círculo %2: con radios iguales solo queda su centro %3.</translation>
    </message>
    <message>
        <source>Circles %1 and %2 are one and the same circle: they have no external tangents.</source>
        <extracomment>%1 and %2 the two circles.</extracomment>
        <translation>Los círculos %1 y %2 son el mismo círculo: no tienen tangentes exteriores.</translation>
    </message>
    <message>
        <source>The Thales circle on the segment from %1 to %2: centre %3 from %4, radius %5, half of %6.</source>
        <extracomment>%1 and %2 the centres (C1, C2, …); %3 the Thales circle&apos;s centre in whole pixels, %4 the exact midpoint, %5 its radius, %6 the rounded distance between the centres.</extracomment>
        <translation>El círculo de Tales sobre el segmento de %1 a %2: centro %3 a partir de %4, radio %5, la mitad de %6.</translation>
    </message>
    <message>
        <source>The Thales circle on the segment from %1 to %2: centre %3, radius %4, half of %5.</source>
        <extracomment>%1 and %2 the centres (C1, C2, …); %3 the Thales circle&apos;s centre, %4 its radius, %5 the rounded distance between the centres.</extracomment>
        <translation>El círculo de Tales sobre el segmento de %1 a %2: centro %3, radio %4, la mitad de %5.</translation>
    </message>
    <message>
        <source>Equal radii need no Thales circle: the tangents run parallel to the segment from %1 to %2.</source>
        <extracomment>%1 and %2 the centres (C1, C2, …).</extracomment>
        <translation>Con radios iguales no hace falta el círculo de Tales: las tangentes son paralelas al segmento de %1 a %2.</translation>
    </message>
    <message>
        <source>The Thales circle meets the reduced circle at K1 %1 and K2 %2, where the lines to %3 and %4 stand at right angles.</source>
        <extracomment>%1 and %2 the points K1 and K2; %3 the smaller centre, %4 the larger (C1, C2, …).</extracomment>
        <translation>El círculo de Tales corta al círculo reducido en K1 %1 y K2 %2, donde las rectas hacia %3 y %4 forman un ángulo recto.</translation>
    </message>
    <message>
        <source>In whole pixels the Thales circle misses the reduced circle of radius %1: the exact touching points stand in.</source>
        <extracomment>%1 the radius of the reduced circle.</extracomment>
        <translation>En píxeles enteros el círculo de Tales no alcanza el círculo reducido de radio %1: los puntos de tangencia exactos ocupan su lugar.</translation>
    </message>
    <message>
        <source>The Thales circle does not meet the reduced circle: %1 lies within it, as circle %2 lies within circle %3.</source>
        <extracomment>%1 the smaller centre (C1, C2, …); %2 the smaller circle, %3 the larger.</extracomment>
        <translation>El círculo de Tales no corta al círculo reducido: %1 está dentro de él, como el círculo %2 está dentro del círculo %3.</translation>
    </message>
    <message>
        <source>Nothing to cross: the segment from %1 to %2 gives the tangents their direction.</source>
        <extracomment>%1 and %2 the centres (C1, C2, …).</extracomment>
        <translation>Nada que cortar: el segmento de %1 a %2 da la dirección a las tangentes.</translation>
    </message>
    <message>
        <source>In whole pixels the Thales circle misses the reduced circle of radius %1, and the exact tangents are too short to draw.</source>
        <extracomment>%1 the radius of the reduced circle.</extracomment>
        <translation>En píxeles enteros el círculo de Tales no alcanza el círculo reducido de radio %1, y las tangentes exactas son demasiado cortas para dibujarlas.</translation>
    </message>
    <message>
        <source>The lines from %1 %2 through K1 and K2 touch the reduced circle there.</source>
        <extracomment>%1 the smaller centre&apos;s name (C1, C2, …), %2 where it lies.</extracomment>
        <translation>Las rectas desde %1 %2 por K1 y K2 tocan allí el círculo reducido.</translation>
    </message>
    <message>
        <source>The exact touching points: %1 and %2 on circle %3, %4 and %5 on circle %6.</source>
        <extracomment>%1 and %2 the touching points on circle %3, %4 and %5 those on circle %6.</extracomment>
        <translation>Los puntos de tangencia exactos: %1 y %2 en el círculo %3, %4 y %5 en el círculo %6.</translation>
    </message>
    <message>
        <source>The segment from %1 %2 to %3 %4 stands for both tangents.</source>
        <extracomment>%1 and %3 the centres&apos; names (C1, C2, …), %2 and %4 where they lie.</extracomment>
        <translation>El segmento de %1 %2 a %3 %4 hace las veces de ambas tangentes.</translation>
    </message>
    <message>
        <source>Push each outward by %1, the radius of circle %2: the perpendicular radii end at %3 and %4, and the external tangents are E1 %5 and E2 %6.</source>
        <extracomment>%1 the smaller radius, %2 its circle; %3 and %4 the ends of the perpendicular radii; %5 and %6 the tangents E1 and E2, as segments.</extracomment>
        <translation>Desplace cada una hacia fuera en %1, el radio del círculo %2: los radios perpendiculares terminan en %3 y %4, y las tangentes exteriores son E1 %5 y E2 %6.</translation>
    </message>
    <message>
        <source>Push it outward both ways by %1, the radius of both: the perpendicular radii end at %2 and %3, and the external tangents are E1 %4 and E2 %5.</source>
        <extracomment>%1 the common radius; %2 and %3 the ends of the perpendicular radii; %4 and %5 the tangents E1 and E2, as segments.</extracomment>
        <translation>Desplácelo hacia fuera a ambos lados en %1, el radio de ambos: los radios perpendiculares terminan en %2 y %3, y las tangentes exteriores son E1 %4 y E2 %5.</translation>
    </message>
    <message>
        <source>Join them: the external tangents are E1 %1 and E2 %2.</source>
        <extracomment>%1 and %2 the tangents E1 and E2, as segments.</extracomment>
        <translation>Únalos: las tangentes exteriores son E1 %1 y E2 %2.</translation>
    </message>
    <message>
        <source>Carried on, E1 and E2 meet at %1 %2.</source>
        <extracomment>%1 the meeting point&apos;s name (S12, S13, S23), %2 where it lies.</extracomment>
        <translation>Prolongadas, E1 y E2 se cortan en %1 %2.</translation>
    </message>
    <message>
        <source>E1 and E2 are parallel: they never meet, and there is no %1.</source>
        <extracomment>%1 the meeting point&apos;s name (S12, S13, S23).</extracomment>
        <translation>E1 y E2 son paralelas: nunca se cortan y no hay %1.</translation>
    </message>
    <message>
        <source>E1 and E2 do not meet in whole pixels: there is no %1.</source>
        <extracomment>%1 the meeting point&apos;s name (S12, S13, S23).</extracomment>
        <translation>E1 y E2 no se cortan en píxeles enteros: no hay %1.</translation>
    </message>
    <message>
        <source>Circles %1 and %2 have no external tangents, and so no %3.</source>
        <extracomment>%1 and %2 the circles, %3 the meeting point&apos;s name (S12, S13, S23).</extracomment>
        <translation>Los círculos %1 y %2 no tienen tangentes exteriores, y por tanto no hay %3.</translation>
    </message>
    <message>
        <source>The same for the other two pairs: %1 and %2.</source>
        <extracomment>%1 and %2 the other two meeting points, each with its name and place (or &quot;no S13&quot;).</extracomment>
        <translation>Lo mismo para los otros dos pares: %1 y %2.</translation>
    </message>
    <message>
        <source>Join S12, S13 and S23 with the red line, and the three points lie on one line: Monge&apos;s theorem.</source>
        <translation>Una S12, S13 y S23 con la línea roja, y los tres puntos están en una recta: el teorema de Monge.</translation>
    </message>
    <message>
        <source>No red line has been drawn through the three points yet.</source>
        <translation>Aún no se ha dibujado ninguna línea roja por los tres puntos.</translation>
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
        <source>Export Figure</source>
        <translation>Exportar figura</translation>
    </message>
    <message>
        <source>Print Figure</source>
        <translation>Imprimir figura</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before closing?</source>
        <translation>¿Guardar los cambios de «%1» antes de cerrar?</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before opening another figure?</source>
        <translation>¿Guardar los cambios de «%1» antes de abrir otra figura?</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before starting a new figure?</source>
        <translation>¿Guardar los cambios de «%1» antes de empezar una figura nueva?</translation>
    </message>
    <message>
        <source>If you don&apos;t save them, your changes will be lost.</source>
        <translation>Si no los guarda, se perderán los cambios.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>A file of that name is already in “%1”. Replacing it writes over what it holds.</source>
        <translation>Ya hay un archivo con ese nombre en «%1». Al reemplazarlo se sobrescribirá su contenido.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Overwrite it with this figure, or reload it and lose your unsaved changes?</source>
        <translation>¿Sobrescribirlo con esta figura, o volver a cargarlo y perder los cambios sin guardar?</translation>
    </message>
    <message>
        <source>Overwrite it with this figure, or reload it?</source>
        <translation>¿Sobrescribirlo con esta figura, o volver a cargarlo?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Volver a cargar</translation>
    </message>
    <message>
        <source>Reload it? Your unsaved changes will be lost.</source>
        <translation>¿Volver a cargarlo? Se perderán los cambios sin guardar.</translation>
    </message>
    <message>
        <source>Reload it to show the figure it now holds?</source>
        <translation>¿Volver a cargarlo para mostrar la figura que contiene ahora?</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Conservar la mía</translation>
    </message>
    <message>
        <source>“%1” has been changed by another program since it was opened or saved.</source>
        <translation>«%1» ha sido modificado por otro programa desde que se abrió o se guardó.</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>Imprimir en un archivo</translation>
    </message>
    <message>
        <source>Writing the animation…</source>
        <translation>Escribiendo la animación…</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figura</translation>
    </message>
    <message>
        <source>B&amp;order:</source>
        <translation>&amp;Borde:</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>&amp;Plane:</source>
        <translation>&amp;Plano:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagen</translation>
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
    <name>TExportDialog</name>
    <message>
        <source>PNG image (.png)</source>
        <translation>Imagen PNG (.png)</translation>
    </message>
    <message>
        <source>SVG drawing (.svg)</source>
        <translation>Dibujo SVG (.svg)</translation>
    </message>
    <message>
        <source>PDF document (.pdf)</source>
        <translation>Documento PDF (.pdf)</translation>
    </message>
    <message>
        <source>Animated GIF (.gif)</source>
        <translation>GIF animado (.gif)</translation>
    </message>
    <message>
        <source>Animated WebP (.webp)</source>
        <translation>WebP animado (.webp)</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>E&amp;xaminar…</translation>
    </message>
    <message>
        <source>Export Figure</source>
        <translation>Exportar figura</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Top and left, as designed</source>
        <translation>Arriba y a la izquierda, como se diseñó</translation>
    </message>
    <message>
        <source>All four sides</source>
        <translation>Los cuatro lados</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>E&amp;scala:</translation>
    </message>
    <message>
        <source>B&amp;order:</source>
        <translation>&amp;Borde:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Duración:</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Fra&amp;mes per second:</source>
        <translation>&amp;Imágenes por segundo:</translation>
    </message>
    <message>
        <source>TikZ picture for a worksheet (.tikz)</source>
        <translation>Imagen TikZ para una hoja de ejercicios (.tikz)</translation>
    </message>
    <message>
        <source>LaTeX page with the TikZ picture (.tex)</source>
        <translation>Página LaTeX con la imagen TikZ (.tex)</translation>
    </message>
    <message>
        <source>The designed surface</source>
        <translation>La superficie original</translation>
    </message>
    <message>
        <source>As shown</source>
        <translation>Tal como se ve</translation>
    </message>
    <message>
        <source>&amp;Plane:</source>
        <translation>&amp;Plano:</translation>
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
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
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
        <source>circle %1: &quot;%2&quot; is %3, outside the range %4</source>
        <translation>círculo %1: &quot;%2&quot; es %3, fuera del intervalo %4</translation>
    </message>
    <message>
        <source>the figure has %1 circles</source>
        <translation>la figura tiene %1 círculos</translation>
    </message>
    <message>
        <source>cannot save “%1”: %2.</source>
        <translation>no se puede guardar «%1»: %2.</translation>
    </message>
    <message>
        <source>cannot open “%1”: %2.</source>
        <translation>no se puede abrir «%1»: %2.</translation>
    </message>
    <message>
        <source>it is too large to be a figure file (%1 bytes; at most 1 MiB)</source>
        <translation>es demasiado grande para ser un archivo de figura (%1 bytes; 1 MiB como máximo)</translation>
    </message>
    <message>
        <source>it is %1 text, not UTF-8</source>
        <translation>es texto en %1, no en UTF-8</translation>
    </message>
    <message>
        <source>it has no &quot;format&quot;: &quot;%1&quot;, so it is not a figure file</source>
        <translation>no tiene &quot;format&quot;: &quot;%1&quot;, así que no es un archivo de figura</translation>
    </message>
    <message>
        <source>&quot;version&quot; is %1, not a whole number</source>
        <translation>&quot;version&quot; es %1, no un número entero</translation>
    </message>
    <message>
        <source>it was made by a newer version of this program (version %1); this version opens version %2 only</source>
        <translation>se creó con una versión más reciente de este programa (versión %1); esta versión solo abre la versión %2</translation>
    </message>
    <message>
        <source>circle %1: &quot;%2&quot; is %3, not a whole number</source>
        <translation>círculo %1: &quot;%2&quot; es %3, no un número entero</translation>
    </message>
    <message>
        <source>line %1, column %2: lists and objects are nested more than %3 deep</source>
        <translation>línea %1, columna %2: las listas y los objetos están anidados en más de %3 niveles</translation>
    </message>
    <message>
        <source>it holds %1, not an object with &quot;format&quot;, &quot;version&quot; and &quot;circles&quot;</source>
        <translation>contiene %1, no un objeto con &quot;format&quot;, &quot;version&quot; y &quot;circles&quot;</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>no es texto</translation>
    </message>
    <message>
        <source>“%1” opened without its lesson: %2.</source>
        <extracomment>The figure opens; only what the file&apos;s lesson shows is left out. %1 the file, %2 why.</extracomment>
        <translation>«%1» se abrió sin su lección: %2.</translation>
    </message>
    <message>
        <source>&quot;lesson&quot; must be an object, not %1</source>
        <translation>«lesson» debe ser un objeto, no %1</translation>
    </message>
    <message>
        <source>&quot;views&quot; must be a list of the views&apos; names, not %1</source>
        <translation>«views» debe ser una lista de nombres de vistas, no %1</translation>
    </message>
    <message>
        <source>entry %1 of &quot;views&quot; is %2, which names no view</source>
        <extracomment>%1 which entry of the list, from 1; %2 what it holds.</extracomment>
        <translation>la entrada %1 de «views» es %2, que no nombra ninguna vista</translation>
    </message>
    <message>
        <source>&quot;step&quot; is %1, not a whole number</source>
        <translation>«step» es %1, no un número entero</translation>
    </message>
    <message>
        <source>&quot;step&quot; is %1, outside the range %2</source>
        <translation>«step» es %1, fuera del intervalo %2</translation>
    </message>
    <message>
        <source>the text ends before the figure does</source>
        <translation>el texto termina antes que la figura</translation>
    </message>
    <message>
        <source>a NUL byte, which a text file does not hold</source>
        <translation>un byte NUL, que un archivo de texto no contiene</translation>
    </message>
    <message>
        <source>a byte that is not UTF-8</source>
        <translation>un byte que no es UTF-8</translation>
    </message>
    <message>
        <source>the control character %1 inside quotation marks, where it must be written as an escape</source>
        <translation>el carácter de control %1 entre comillas, donde debe escribirse como secuencia de escape</translation>
    </message>
    <message>
        <source>the escape “%1”, which JSON does not have</source>
        <translation>la secuencia de escape «%1», que JSON no tiene</translation>
    </message>
    <message>
        <source>“%1” where a value belongs: a number, a text in quotation marks, true, false, null, a list or an object</source>
        <translation>«%1» donde corresponde un valor: un número, un texto entre comillas, true, false, null, una lista o un objeto</translation>
    </message>
    <message>
        <source>“%1” where a colon, a comma or a closing bracket belongs</source>
        <translation>«%1» donde corresponden dos puntos, una coma o un corchete de cierre</translation>
    </message>
    <message>
        <source>“%1” after the end of the figure</source>
        <translation>«%1» después del final de la figura</translation>
    </message>
    <message>
        <source>the number %1, which is too large</source>
        <translation>el número %1, que es demasiado grande</translation>
    </message>
</context>
<context>
    <name>TFigurePrinting</name>
    <message>
        <source>The figure could not be printed on %1.</source>
        <translation>No se pudo imprimir la figura en %1.</translation>
    </message>
    <message>
        <source>it was cut short</source>
        <translation>quedó cortado</translation>
    </message>
    <message>
        <source>cannot save “%1”: the document could not be made in memory (%2).</source>
        <translation>no se puede guardar «%1»: no se pudo crear el documento en la memoria (%2).</translation>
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
    <message>
        <source>No red line: circles %1 and %2 are the same size, so their tangents are parallel and meet at infinity.</source>
        <translation>Sin línea roja: los círculos %1 y %2 tienen el mismo tamaño, así que sus tangentes son paralelas y se cortan en el infinito.</translation>
    </message>
    <message>
        <source>No red line: circle %1 lies inside circle %2, so they have no external tangents.</source>
        <translation>Sin línea roja: el círculo %1 está dentro del círculo %2, así que no tienen tangentes exteriores.</translation>
    </message>
    <message>
        <source>No red line: the tangents of circles %1 and %2, drawn in whole pixels, do not meet in one point.</source>
        <translation>Sin línea roja: las tangentes de los círculos %1 y %2, dibujadas en píxeles enteros, no se cortan en un punto.</translation>
    </message>
    <message>
        <source>The meeting points lie farther out than 1 : 64 shows; the red line runs on towards them.</source>
        <translation>Los puntos de encuentro están más lejos de lo que muestra 1 : 64; la línea roja sigue hacia ellos.</translation>
    </message>
</context>
<context>
    <name>TFileAccess</name>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a pipe, not a plain file</source>
        <translation>es una tubería, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a device, not a plain file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a plain file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>“%1” is not a folder</source>
        <translation>«%1» no es una carpeta</translation>
    </message>
    <message>
        <source>the folder “%1” does not exist</source>
        <translation>la carpeta «%1» no existe</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>es un bucle de enlaces simbólicos</translation>
    </message>
    <message>
        <source>you do not have permission to change it</source>
        <translation>no tiene permiso para modificarlo</translation>
    </message>
    <message>
        <source>you do not have permission to write in the folder “%1”</source>
        <translation>no tiene permiso para escribir en la carpeta «%1»</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file is larger than this disk or account allows</source>
        <translation>el archivo es mayor de lo que permiten este disco o esta cuenta</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>su nombre es demasiado largo</translation>
    </message>
    <message>
        <source>cannot save “%1”.</source>
        <translation>no se puede guardar «%1».</translation>
    </message>
    <message>
        <source>cannot save “%1”: %2.</source>
        <translation>no se puede guardar «%1»: %2.</translation>
    </message>
    <message>
        <source>cannot save a file without a name.</source>
        <translation>no se puede guardar un archivo sin nombre.</translation>
    </message>
    <message>
        <source>there is nothing to write into it</source>
        <translation>no hay nada que escribir en él</translation>
    </message>
    <message>
        <source>it is a symbolic link to “%1”, which does not exist</source>
        <translation>es un enlace simbólico a «%1», que no existe</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>you do not have permission to read it</source>
        <translation>no tiene permiso para leerlo</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>cannot open “%1”: %2.</source>
        <translation>no se puede abrir «%1»: %2.</translation>
    </message>
    <message>
        <source>cannot open a file without a name.</source>
        <translation>no se puede abrir un archivo sin nombre.</translation>
    </message>
    <message>
        <source>it is too large to open (%1 bytes; at most %2)</source>
        <translation>es demasiado grande para abrirlo (%1 bytes; %2 como máximo)</translation>
    </message>
    <message>
        <source>the file name is not valid UTF-8</source>
        <translation>el nombre del archivo no es UTF-8 válido</translation>
    </message>
    <message>
        <source>it is a file of the system</source>
        <translation>es un archivo del sistema</translation>
    </message>
    <message>
        <source>“%1” is a folder of the system, where no file can be written</source>
        <translation>«%1» es una carpeta del sistema, en la que no se puede escribir ningún archivo</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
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
        <translation>Borrar</translation>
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
    <message>
        <source>Given three circles of differing sizes
none of which lies completely inside
another, the common external tangents
of each pair of circles meet in a point,
and the three points lie on a straight
line.

To illustrate, there are two methods for 
creating the circles;

1. Click the &quot;Make random circles&quot; button 
below or
2. Click and drag any point in
the field at right which is not inside an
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
derecha que no esté dentro de un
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
        <source>New Circle %1</source>
        <extracomment>%1 the number of the circle made.</extracomment>
        <translation>Nuevo círculo %1</translation>
    </message>
    <message>
        <source>Set Circle %1</source>
        <extracomment>The centre and radius of circle %1 typed in (Edit → Circle…).</extracomment>
        <translation>Fijar círculo %1</translation>
    </message>
    <message>
        <source>Circle %1 is selected.</source>
        <translation>El círculo %1 está seleccionado.</translation>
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
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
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
        <source>Cannot export to “%1”: it is the open figure&apos;s own file.</source>
        <translation>No se puede exportar a «%1»: es el archivo de la figura abierta.</translation>
    </message>
    <message>
        <source>&amp;Make Random Circles</source>
        <translation>Crear círculos &amp;aleatorios</translation>
    </message>
    <message>
        <source>Internal Tan&amp;gents</source>
        <translation>Tangentes &amp;interiores</translation>
    </message>
    <message>
        <source>&amp;Proof in Space</source>
        <translation>&amp;Demostración en el espacio</translation>
    </message>
    <message>
        <source>&amp;Thick Lines</source>
        <translation>Líneas &amp;gruesas</translation>
    </message>
    <message>
        <source>&amp;Menelaus</source>
        <translation>&amp;Menelao</translation>
    </message>
    <message>
        <source>Cannot print to “%1”: it is the open figure&apos;s own file.</source>
        <translation>No se puede imprimir en «%1»: es el archivo de la figura abierta.</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation…</source>
        <translation>Exportar ani&amp;mación…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>&amp;Vista previa de impresión…</translation>
    </message>
    <message>
        <source>%1 cannot be exported: choose a PNG, SVG, PDF, TikZ, GIF or WebP file.</source>
        <translation>%1 no se puede exportar: elija un archivo PNG, SVG, PDF, TikZ, GIF o WebP.</translation>
    </message>
    <message>
        <source>The animation of the figure could not be made.</source>
        <translation>No se pudo crear la animación de la figura.</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <translation>%1 (en %2)</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>&amp;Quitar los archivos que faltan</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Files</source>
        <translation>&amp;Borrar la lista</translation>
    </message>
    <message>
        <source>Zoom Size &amp;In</source>
        <translation>&amp;Acercar (tamaño)</translation>
    </message>
    <message>
        <source>Zoom Size &amp;Out</source>
        <translation>A&amp;lejar (tamaño)</translation>
    </message>
    <message>
        <source>P&amp;resentation Mode</source>
        <translation>Modo de pre&amp;sentación</translation>
    </message>
    <message>
        <source>&amp;Zoom Plane In</source>
        <translation>Acercar (plan&amp;o)</translation>
    </message>
    <message>
        <source>Zoom Plan&amp;e Out</source>
        <translation>Ale&amp;jar (plano)</translation>
    </message>
    <message>
        <source>&amp;Designed Plane</source>
        <translation>Plano dise&amp;ñado</translation>
    </message>
    <message>
        <source>&amp;Whole Figure</source>
        <translation>&amp;Figura completa</translation>
    </message>
    <message>
        <source>&amp;Keep Whole Figure in View</source>
        <translation>Mantener la fig&amp;ura completa a la vista</translation>
    </message>
    <message>
        <source>Pan t&amp;he Plane</source>
        <translation>Despla&amp;zar el plano</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>A la &amp;izquierda</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>A la &amp;derecha</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Arriba</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>A&amp;bajo</translation>
    </message>
    <message>
        <source>Copy Figure &amp;as Shown</source>
        <translation>Copiar figura &amp;tal como se ve</translation>
    </message>
    <message>
        <source>The picture of the proof could not be made.</source>
        <translation>No se pudo crear la imagen de la demostración.</translation>
    </message>
    <message>
        <source>&amp;Construction Steps</source>
        <translation>Pasos de la c&amp;onstrucción</translation>
    </message>
    <message>
        <source>N&amp;ext Step</source>
        <translation>Paso sig&amp;uiente</translation>
    </message>
    <message>
        <source>P&amp;revious Step</source>
        <translation>Pa&amp;so anterior</translation>
    </message>
    <message>
        <source>C&amp;ircle…</source>
        <translation>Círcu&amp;lo…</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Atajos de tec&amp;lado</translation>
    </message>
    <message>
        <source>&amp;Construction</source>
        <translation>Construcci&amp;ón</translation>
    </message>
</context>
<context>
    <name>TMenelausView</name>
    <message>
        <source>Menelaus: %1 = %2 as built (from the drawn whole-pixel points); exact %3 by Menelaus&apos; theorem</source>
        <translation>Menelao: %1 = %2 en el dibujo (a partir de los puntos dibujados en píxeles enteros); exacto %3 por el teorema de Menelao</translation>
    </message>
    <message>
        <source>Menelaus: none as built (a meeting point is not drawn); exact %1 by Menelaus&apos; theorem</source>
        <translation>Menelao: ninguno en el dibujo (un punto de corte no está dibujado); exacto %1 por el teorema de Menelao</translation>
    </message>
    <message>
        <source>Menelaus: circles %1 and %2 are the same size, so their meeting point lies at infinity.</source>
        <translation>Menelao: los círculos %1 y %2 tienen el mismo tamaño, así que su punto de corte está en el infinito.</translation>
    </message>
    <message>
        <source>Menelaus: the centres lie on one line, so there is no triangle.</source>
        <translation>Menelao: los centros están en una recta, así que no hay triángulo.</translation>
    </message>
    <message>
        <source>%1: %2 (exact %3 = −r%4 : r%5)</source>
        <translation>%1: %2 (exacto %3 = −r%4 : r%5)</translation>
    </message>
</context>
<context>
    <name>TProofWindow</name>
    <message>
        <source>(%1, %2)</source>
        <extracomment>A point of the drawing surface: its x and y, each with one decimal.</extracomment>
        <translation>(%1; %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 y %3</translation>
    </message>
    <message>
        <source>Proof in Space — Monge&apos;s Circle Theorem</source>
        <translation>Demostración en el espacio — Teorema de Monge</translation>
    </message>
    <message>
        <source>No circles yet: make three in the main window, and each becomes the equator of a sphere.</source>
        <translation>Aún no hay círculos: dibuje tres en la ventana principal y cada uno será el ecuador de una esfera.</translation>
    </message>
    <message>
        <source>One sphere: two more circles are needed for the planes that touch all three.</source>
        <translation>Una esfera: faltan dos círculos para los planos tangentes a las tres.</translation>
    </message>
    <message>
        <source>Two spheres and the cone that touches both: one more circle is needed for the planes.</source>
        <translation>Dos esferas y el cono tangente a ambas: falta un círculo para los planos.</translation>
    </message>
    <message>
        <source>Two spheres: one more circle is needed for the planes.</source>
        <translation>Dos esferas: falta un círculo para los planos.</translation>
    </message>
    <message>
        <source>One upright plane touches all three spheres: it stands on the red line, which touches the circles.</source>
        <translation>Un plano vertical es tangente a las tres esferas: se apoya en la línea roja, que es tangente a los círculos.</translation>
    </message>
    <message>
        <source>Two planes touch all three spheres; they meet in the red line through %1.</source>
        <extracomment>%1 the exact meeting points, as &quot;(x, y) and (x, y)&quot;.</extracomment>
        <translation>Dos planos son tangentes a las tres esferas; se cortan en la línea roja que pasa por %1.</translation>
    </message>
    <message>
        <source>Proof in space: the circles as equators of spheres, the cones that touch them in pairs, and the planes that touch all three</source>
        <translation>Demostración en el espacio: los círculos como ecuadores de esferas, los conos tangentes a cada par y los planos tangentes a las tres</translation>
    </message>
    <message>
        <source>Each cone has its apex at a meeting point of tangents, marked in red beside the point the figure builds.</source>
        <translation>Cada cono tiene su vértice en un punto de corte de tangentes, marcado en rojo junto al punto que construye la figura.</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to turn the view, the wheel to zoom, Home to go back.</source>
        <translation>Arrastre o use las flechas para girar la vista, la rueda para acercar o alejar, Inicio para volver.</translation>
    </message>
    <message>
        <source>upright plane touching all three spheres</source>
        <translation>plano vertical tangente a las tres esferas</translation>
    </message>
    <message>
        <source>plane touching the spheres from above</source>
        <translation>plano tangente a las esferas por arriba</translation>
    </message>
    <message>
        <source>plane touching the spheres from below</source>
        <translation>plano tangente a las esferas por abajo</translation>
    </message>
    <message>
        <source>apex of a cone: the exact meeting point, and the point as built</source>
        <translation>vértice de un cono: el punto de corte exacto y el punto construido</translation>
    </message>
    <message>
        <source>the red line where the planes meet, and as built</source>
        <translation>la línea roja donde se cortan los planos, y la construida</translation>
    </message>
    <message>
        <source>the red line through the exact points, and as built</source>
        <translation>la línea roja por los puntos exactos, y la construida</translation>
    </message>
    <message>
        <source>No proof in space: circle %1 lies inside circle %2, so the two have no external tangents, no cone and no meeting point, and the figure no red line.</source>
        <extracomment>%1 the inner circle&apos;s number, %2 the outer one&apos;s.</extracomment>
        <translation>No hay demostración en el espacio: el círculo %1 está dentro del círculo %2, así que los dos no tienen tangentes exteriores, ni cono, ni punto de corte, y la figura no tiene línea roja.</translation>
    </message>
    <message>
        <source>No proof in space: the three centres lie on one line, so the spheres fix no plane; the meeting points lie on that line, which is the red line.</source>
        <translation>No hay demostración en el espacio: los tres centros están en una recta, así que las esferas no fijan ningún plano; los puntos de corte están en esa recta, que es la línea roja.</translation>
    </message>
    <message>
        <source>No proof in space: the three circles are the same size, so each pair&apos;s tangents are parallel and meet at infinity; the planes that touch the spheres are parallel too, and the red line lies at infinity.</source>
        <translation>No hay demostración en el espacio: los tres círculos son del mismo tamaño, así que las tangentes de cada par son paralelas y se cortan en el infinito; los planos tangentes a las esferas también son paralelos, y la línea roja está en el infinito.</translation>
    </message>
    <message>
        <source>Two planes touch all three spheres; they meet in the red line through %1, parallel to the tangents of circles %2 and %3, which are the same size and meet at infinity.</source>
        <extracomment>%1 the exact meeting points; %2 and %3 the numbers of the two circles of one size.</extracomment>
        <translation>Dos planos son tangentes a las tres esferas; se cortan en la línea roja que pasa por %1, paralela a las tangentes de los círculos %2 y %3, que son del mismo tamaño y se cortan en el infinito.</translation>
    </message>
    <message>
        <source>No plane touches all three spheres from one side, since the red line carried on cuts every circle.</source>
        <translation>Ningún plano es tangente a las tres esferas por un mismo lado, porque la línea roja prolongada corta cada círculo.</translation>
    </message>
    <message>
        <source>The plane through the tops of the three spheres meets the surface in the red line through %1: the line through two tops meets the surface where the pair&apos;s tangents meet.</source>
        <extracomment>%1 the exact meeting points, as &quot;(x, y), (x, y) and (x, y)&quot;.</extracomment>
        <translation>El plano que pasa por las cimas de las tres esferas corta la superficie en la línea roja que pasa por %1: la recta que pasa por dos cimas corta la superficie donde se cortan las tangentes del par.</translation>
    </message>
    <message>
        <source>The plane through the tops of the three spheres meets the surface in the red line through %1: the line through two tops meets the surface where the pair&apos;s tangents meet. Circles %2 and %3 are the same size: the line through their tops, like their tangents, runs parallel to the red line and meets it at infinity.</source>
        <extracomment>%1 the exact meeting points; %2 and %3 the numbers of the two circles of one size.</extracomment>
        <translation>El plano que pasa por las cimas de las tres esferas corta la superficie en la línea roja que pasa por %1: la recta que pasa por dos cimas corta la superficie donde se cortan las tangentes del par. Los círculos %2 y %3 son del mismo tamaño: la recta que pasa por sus cimas, como sus tangentes, es paralela a la línea roja y la corta en el infinito.</translation>
    </message>
    <message>
        <source>plane through the tops of the three spheres</source>
        <translation>plano que pasa por las cimas de las tres esferas</translation>
    </message>
    <message>
        <source>where a plane touches a sphere</source>
        <translation>donde un plano toca una esfera</translation>
    </message>
    <message>
        <source>circle along which a cone touches a sphere</source>
        <translation>círculo a lo largo del cual un cono toca una esfera</translation>
    </message>
    <message>
        <source>top of a sphere</source>
        <translation>cima de una esfera</translation>
    </message>
    <message>
        <source>line through two tops, down to the surface</source>
        <translation>recta que pasa por dos cimas, hasta la superficie</translation>
    </message>
    <message>
        <source>apex of a cone: the exact meeting point</source>
        <translation>vértice de un cono: el punto de corte exacto</translation>
    </message>
    <message>
        <source>the exact meeting point</source>
        <translation>el punto de corte exacto</translation>
    </message>
    <message>
        <source>the exact meeting point, and the point as built</source>
        <translation>el punto de corte exacto y el punto construido</translation>
    </message>
    <message>
        <source>the red line where the planes meet</source>
        <translation>la línea roja donde se cortan los planos</translation>
    </message>
    <message>
        <source>the red line, where the plane through the tops meets the surface</source>
        <translation>la línea roja, donde el plano que pasa por las cimas corta la superficie</translation>
    </message>
    <message>
        <source>the red line, where the plane through the tops meets the surface, and as built</source>
        <translation>la línea roja, donde el plano que pasa por las cimas corta la superficie, y la construida</translation>
    </message>
    <message>
        <source>the red line through the exact points</source>
        <translation>la línea roja por los puntos exactos</translation>
    </message>
    <message>
        <source>Each cone has its apex at a meeting point of tangents, marked in red.</source>
        <translation>Cada cono tiene su vértice en un punto de corte de tangentes, marcado en rojo.</translation>
    </message>
    <message>
        <source>Each line through two tops meets the surface at a meeting point of tangents, marked in red.</source>
        <translation>Cada recta que pasa por dos cimas corta la superficie en un punto de corte de tangentes, marcado en rojo.</translation>
    </message>
    <message>
        <source>Proof:</source>
        <translation>Demostración:</translation>
    </message>
    <message>
        <source>Two touching planes</source>
        <translation>Dos planos tangentes</translation>
    </message>
    <message>
        <source>Plane through the tops</source>
        <translation>Plano por las cimas</translation>
    </message>
    <message>
        <source>Export PNG &amp;1×…</source>
        <translation>Exportar PNG &amp;1×…</translation>
    </message>
    <message>
        <source>Export PNG &amp;2×…</source>
        <translation>Exportar PNG &amp;2×…</translation>
    </message>
    <message>
        <source>Export &amp;SVG…</source>
        <translation>Exportar &amp;SVG…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <extracomment>The proof step by step: %1 the step, %2 the last step, %3 what the step shows.</extracomment>
        <translation>Paso %1 de %2: %3</translation>
    </message>
    <message>
        <source>Each circle is the equator of a sphere that stands on the surface.</source>
        <translation>Cada círculo es el ecuador de una esfera apoyada en la superficie.</translation>
    </message>
    <message>
        <source>The cone that touches spheres %1 and %2 has its apex at %3, where the tangents of circles %1 and %2 meet: seen from there, one sphere is the other scaled.</source>
        <extracomment>%1 and %2 the circles, %3 their meeting point&apos;s name (S12).</extracomment>
        <translation>El cono tangente a las esferas %1 y %2 tiene su vértice en %3, donde se cortan las tangentes de los círculos %1 y %2: vista desde allí, una esfera es la otra a escala.</translation>
    </message>
    <message>
        <source>The line through the tops of spheres %1 and %2 comes down to the surface at %3, where the tangents of circles %1 and %2 meet: seen from there, one sphere is the other scaled.</source>
        <extracomment>%1 and %2 the circles, %3 their meeting point&apos;s name (S12).</extracomment>
        <translation>La recta que pasa por las cimas de las esferas %1 y %2 llega a la superficie en %3, donde se cortan las tangentes de los círculos %1 y %2: vista desde allí, una esfera es la otra a escala.</translation>
    </message>
    <message>
        <source>The same for the other pairs: their cones have their apexes at %1.</source>
        <extracomment>%1 the other meeting points&apos; names (&quot;S13 and S23&quot;).</extracomment>
        <translation>Lo mismo para los otros pares: sus conos tienen sus vértices en %1.</translation>
    </message>
    <message>
        <source>The same for the other pairs: the lines through their tops come down at %1.</source>
        <extracomment>%1 the other meeting points&apos; names (&quot;S13 and S23&quot;).</extracomment>
        <translation>Lo mismo para los otros pares: las rectas que pasan por sus cimas llegan a la superficie en %1.</translation>
    </message>
    <message>
        <source>A plane touches all three spheres from above, and its mirror image from below: each touches the three cones as well, so it holds their apexes.</source>
        <translation>Un plano es tangente a las tres esferas por arriba, y su imagen especular por abajo: cada uno es tangente también a los tres conos, así que contiene sus vértices.</translation>
    </message>
    <message>
        <source>One upright plane touches all three spheres: it touches the three cones as well, so it holds their apexes.</source>
        <translation>Un plano vertical es tangente a las tres esferas: es tangente también a los tres conos, así que contiene sus vértices.</translation>
    </message>
    <message>
        <source>The plane through the three tops holds the three lines through two tops, and so the points where they come down.</source>
        <translation>El plano que pasa por las tres cimas contiene las tres rectas que pasan por dos cimas, y por tanto los puntos donde llegan a la superficie.</translation>
    </message>
    <message>
        <source>The two planes meet in a straight line that lies in the surface: the red line through %1.</source>
        <extracomment>%1 the exact meeting points, as &quot;(x, y), (x, y) and (x, y)&quot;.</extracomment>
        <translation>Los dos planos se cortan en una recta contenida en la superficie: la línea roja que pasa por %1.</translation>
    </message>
    <message>
        <source>The upright plane stands on the surface along a straight line: the red line through %1.</source>
        <extracomment>%1 the exact meeting points, as &quot;(x, y), (x, y) and (x, y)&quot;.</extracomment>
        <translation>El plano vertical se apoya en la superficie a lo largo de una recta: la línea roja que pasa por %1.</translation>
    </message>
    <message>
        <source>The plane through the tops meets the surface in a straight line: the red line through %1.</source>
        <extracomment>%1 the exact meeting points, as &quot;(x, y), (x, y) and (x, y)&quot;.</extracomment>
        <translation>El plano que pasa por las cimas corta la superficie en una recta: la línea roja que pasa por %1.</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>Paso a paso</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Paso anterior</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Paso siguiente</translation>
    </message>
</context>
<context>
    <name>TShortcutsDialog</name>
    <message>
        <source>Menus</source>
        <translation>Menús</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A menu item: %1 the menu, %2 the item.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Drawing surface (click it or Tab to it)</source>
        <translation>Superficie de dibujo (haga clic en ella o llegue con Tab)</translation>
    </message>
    <message>
        <source>Construction steps</source>
        <translation>Pasos de la construcción</translation>
    </message>
    <message>
        <source>Proof in space</source>
        <translation>Demostración en el espacio</translation>
    </message>
    <message>
        <source>Select that circle</source>
        <translation>Seleccionar ese círculo</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>Move the selected circle&apos;s centre by 1 pixel</source>
        <translation>Mover el centro del círculo seleccionado 1 píxel</translation>
    </message>
    <message>
        <source>Shift+arrow keys</source>
        <translation>Mayús+flechas</translation>
    </message>
    <message>
        <source>Move the selected circle&apos;s centre by 10 pixels</source>
        <translation>Mover el centro del círculo seleccionado 10 píxeles</translation>
    </message>
    <message>
        <source>Grow or shrink the selected circle by 1 pixel</source>
        <translation>Agrandar o reducir el círculo seleccionado 1 píxel</translation>
    </message>
    <message>
        <source>Grow or shrink the selected circle by 10 pixels</source>
        <translation>Agrandar o reducir el círculo seleccionado 10 píxeles</translation>
    </message>
    <message>
        <source>Add the next circle</source>
        <translation>Añadir el círculo siguiente</translation>
    </message>
    <message>
        <source>Type in the selected circle&apos;s centre and radius</source>
        <translation>Escribir el centro y el radio del círculo seleccionado</translation>
    </message>
    <message>
        <source>Clear the selection; with none, leave the construction steps, then Full Screen</source>
        <translation>Quitar la selección; sin ella, salir de los pasos de la construcción y luego de la pantalla completa</translation>
    </message>
    <message>
        <source>The next or the previous step, while no circle is selected</source>
        <translation>El paso siguiente o el anterior, mientras no haya ningún círculo seleccionado</translation>
    </message>
    <message>
        <source>Arrow keys, Shift+arrow keys</source>
        <translation>Flechas, Mayús+flechas</translation>
    </message>
    <message>
        <source>Turn the view a little, or more</source>
        <translation>Girar la vista un poco, o más</translation>
    </message>
    <message>
        <source>Zoom in or out</source>
        <translation>Acercar o alejar</translation>
    </message>
    <message>
        <source>The view from in front again</source>
        <translation>De nuevo la vista de frente</translation>
    </message>
    <message>
        <source>The proof step by step, or whole</source>
        <translation>La demostración paso a paso, o entera</translation>
    </message>
    <message>
        <source>The next step</source>
        <translation>El paso siguiente</translation>
    </message>
    <message>
        <source>The previous step</source>
        <translation>El paso anterior</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Qué hacen</translation>
    </message>
</context>
<context>
    <name>TStartupMessages</name>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); start the program from a desktop session, or without a screen on a virtual display: xvfb-run monge-circles.</source>
        <translation>no se encontró ninguna pantalla (DISPLAY y WAYLAND_DISPLAY no están definidas); inicie el programa desde una sesión de escritorio o, sin monitor, en una pantalla virtual: xvfb-run monge-circles.</translation>
    </message>
    <message>
        <source>this is a Wayland session and Qt&apos;s Wayland platform plugin is not installed: install the package qt6-wayland, or run the program with QT_QPA_PLATFORM=xcb.</source>
        <translation>esta es una sesión Wayland y el complemento de plataforma Wayland de Qt no está instalado: instale el paquete qt6-wayland o ejecute el programa con QT_QPA_PLATFORM=xcb.</translation>
    </message>
    <message>
        <source>there is no display platform “%1” (set by QT_QPA_PLATFORM or -platform); the installed ones are: %2; unset QT_QPA_PLATFORM or choose one of them.</source>
        <translation>no existe la plataforma gráfica «%1» (indicada con QT_QPA_PLATFORM o -platform); las instaladas son: %2; deje QT_QPA_PLATFORM sin definir o elija una de ellas.</translation>
    </message>
    <message>
        <source>cannot open the X display “%1” (DISPLAY); start the program from a desktop session, or without a screen on a virtual display: xvfb-run monge-circles.</source>
        <translation>no se puede abrir la pantalla X «%1» (DISPLAY); inicie el programa desde una sesión de escritorio o, sin monitor, en una pantalla virtual: xvfb-run monge-circles.</translation>
    </message>
    <message>
        <source>no display platform could be started (%1).</source>
        <translation>no se pudo iniciar ninguna plataforma gráfica (%1).</translation>
    </message>
</context>
<context>
    <name>TWebPage</name>
    <message>
        <source>PNG 1×</source>
        <translation>PNG 1×</translation>
    </message>
    <message>
        <source>PNG 2×</source>
        <translation>PNG 2×</translation>
    </message>
    <message>
        <source>SVG</source>
        <translation>SVG</translation>
    </message>
    <message>
        <source>Export the surface as %1</source>
        <translation>Exportar la superficie de dibujo como %1</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>The link to this figure is copied.</source>
        <translation>Se ha copiado el enlace a esta figura.</translation>
    </message>
    <message>
        <source>The link could not be copied; the address bar holds it.</source>
        <translation>No se ha podido copiar el enlace; está en la barra de direcciones.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The figure in this link could not be read, so the surface starts empty: %1.</source>
        <translation>No se ha podido leer la figura de este enlace, así que la superficie de dibujo empieza vacía: %1.</translation>
    </message>
    <message>
        <source>circle %1 is not written as %1=x,y,r in whole numbers</source>
        <translation>el círculo %1 no está escrito como %1=x,y,r con números enteros</translation>
    </message>
    <message>
        <source>the circles are not numbered 1, 2, 3 in order</source>
        <translation>los círculos no están numerados 1, 2, 3 en orden</translation>
    </message>
    <message>
        <source>it has more than 3 circles</source>
        <translation>contiene más de 3 círculos</translation>
    </message>
    <message>
        <source>circle %1 lies outside the range -1,000,000 to 1,000,000</source>
        <translation>el círculo %1 está fuera del intervalo de -1.000.000 a 1.000.000</translation>
    </message>
    <message>
        <source>the radius of circle %1 lies outside the range 4 to 2,828,427</source>
        <translation>el radio de el círculo %1 está fuera del intervalo de 4 a 2.828.427</translation>
    </message>
    <message>
        <source>Opened “%1”.</source>
        <translation>Se ha abierto «%1».</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>No circles yet: make three on the drawing surface, and each becomes the equator of a sphere.</source>
        <translation>Aún no hay círculos: dibuje tres en la superficie de dibujo y cada uno será el ecuador de una esfera.</translation>
    </message>
    <message>
        <source>TikZ</source>
        <translation>TikZ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The link&apos;s “%1” part was left out: %2.</source>
        <translation>Se omitió la parte «%1» del enlace: %2.</translation>
    </message>
    <message>
        <source>it names a view the page does not have</source>
        <translation>nombra una vista que la página no tiene</translation>
    </message>
    <message>
        <source>it is not a whole number</source>
        <translation>no es un número entero</translation>
    </message>
    <message>
        <source>the steps go from 1 to 9</source>
        <translation>los pasos van de 1 a 9</translation>
    </message>
    <message>
        <source>the page does not know it</source>
        <translation>la página no la conoce</translation>
    </message>
    <message>
        <source>The link to this figure is copied, but it opens only on this computer: the page was opened from a file. Put the page on a web server for a link that works elsewhere.</source>
        <translation>El enlace a esta figura está copiado, pero solo se abre en este ordenador: la página se abrió desde un archivo. Ponga la página en un servidor web para tener un enlace que funcione en otros sitios.</translation>
    </message>
    <message>
        <source>There is nothing to animate yet: make circles first.</source>
        <translation>Todavía no hay nada que animar: primero cree círculos.</translation>
    </message>
    <message>
        <source>The figure in this link could not be read, so the figure stays as it was: %1.</source>
        <translation>No se pudo leer la figura de este enlace, así que la figura queda como estaba: %1.</translation>
    </message>
</context>
</TS>
