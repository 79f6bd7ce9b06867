<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FigureExport</name>
    <message>
        <source>Monge&apos;s Circle Theorem</source>
        <translation>Satz von Monge</translation>
    </message>
    <message>
        <source>The external tangents of each pair of circles meet in a point, and the three points lie on one line.</source>
        <translation>Die äußeren Tangenten jedes Kreispaares schneiden sich in einem Punkt, und die drei Punkte liegen auf einer Geraden.</translation>
    </message>
</context>
<context>
    <name>TCircleDialog</name>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Circle %1</source>
        <translation>Kreis %1</translation>
    </message>
    <message>
        <source>&amp;Circle:</source>
        <translation>&amp;Kreis:</translation>
    </message>
    <message>
        <source>Centre &amp;x:</source>
        <translation>Mittelpunkt &amp;x:</translation>
    </message>
    <message>
        <source>Centre &amp;y:</source>
        <translation>Mittelpunkt &amp;y:</translation>
    </message>
    <message>
        <source>&amp;Radius:</source>
        <translation>&amp;Radius:</translation>
    </message>
    <message>
        <source>The centre&apos;s x</source>
        <translation>Das x des Mittelpunkts</translation>
    </message>
    <message>
        <source>The centre&apos;s y</source>
        <translation>Das y des Mittelpunkts</translation>
    </message>
    <message>
        <source>The radius</source>
        <translation>Der Radius</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <extracomment>%1 the field (&quot;The radius&quot;), %2 and %3 the ends of its range.</extracomment>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein.</translation>
    </message>
    <message>
        <source>%1 must lie from %2 to %3.</source>
        <extracomment>%1 the field (&quot;The radius&quot;), %2 and %3 the ends of its range.</extracomment>
        <translation>%1 muss zwischen %2 und %3 liegen.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>OUT</source>
        <translation>AUSGABE</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Start from a random figure instead of FILE.</source>
        <translation>Beginnt mit einer zufälligen Figur statt mit DATEI.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>A figure file (.monge) to open.</source>
        <translation>Eine zu öffnende Figurdatei (.monge).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>one FILE at most, not %1</source>
        <translation>höchstens eine DATEI, nicht %1</translation>
    </message>
    <message>
        <source>give FILE or --random, not both</source>
        <translation>DATEI oder --random angeben, nicht beides</translation>
    </message>
    <message>
        <source>--export needs a FILE or --random to export</source>
        <translation>--export braucht zum Exportieren eine DATEI oder --random</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--seed must be a whole number from 0 to 4294967295, not “%1”</source>
        <translation>--seed muss eine ganze Zahl von 0 bis 4294967295 sein, nicht „%1“</translation>
    </message>
    <message>
        <source>cannot write “%1”: the figure could not be drawn.</source>
        <translation>„%1“ kann nicht geschrieben werden: die Figur ließ sich nicht zeichnen.</translation>
    </message>
    <message>
        <source>%1 (see monge-circles --help).</source>
        <translation>%1 (siehe monge-circles --help).</translation>
    </message>
    <message>
        <source>--%1 may be given only once</source>
        <translation>--%1 darf nur einmal angegeben werden</translation>
    </message>
    <message>
        <source>FILE is an empty name</source>
        <translation>DATEI ist ein leerer Name</translation>
    </message>
    <message>
        <source>cannot open “%1”: the file name is not valid UTF-8.</source>
        <translation>„%1“ kann nicht geöffnet werden: der Dateiname ist kein gültiges UTF-8.</translation>
    </message>
    <message>
        <source>cannot write “%1”: the file name is not valid UTF-8.</source>
        <translation>„%1“ kann nicht geschrieben werden: der Dateiname ist kein gültiges UTF-8.</translation>
    </message>
    <message>
        <source>cannot write “%1”: it is the figure being read.</source>
        <translation>„%1“ kann nicht geschrieben werden: das ist die Figur, die gerade gelesen wird.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LISTE</translation>
    </message>
    <message>
        <source>--views goes with --export; the window has the View menu</source>
        <translation>--views gehört zu --export; im Fenster gibt es das Menü Ansicht</translation>
    </message>
    <message>
        <source>NAME[:OPTIONS]</source>
        <translation>NAME[:OPTIONEN]</translation>
    </message>
    <message>
        <source>The window system&apos;s plugin to show the window with (xcb, wayland, offscreen and the like), with its options.</source>
        <translation>Das Plugin des Fenstersystems, mit dem das Fenster erscheint (xcb, wayland, offscreen und dergleichen), mit seinen Optionen.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>The folder that holds the window system&apos;s plugins.</source>
        <translation>Der Ordner mit den Plugins des Fenstersystems.</translation>
    </message>
    <message>
        <source>THEME</source>
        <translation>THEMA</translation>
    </message>
    <message>
        <source>The desktop&apos;s theme of dialogs and icons to use.</source>
        <translation>Das Thema der Arbeitsumgebung für Dialoge und Symbole.</translation>
    </message>
    <message>
        <source>PLUGIN</source>
        <translation>PLUGIN</translation>
    </message>
    <message>
        <source>A further plugin of input devices to load.</source>
        <translation>Ein weiteres Plugin für Eingabegeräte, das geladen wird.</translation>
    </message>
    <message>
        <source>GEOMETRY</source>
        <translation>GEOMETRIE</translation>
    </message>
    <message>
        <source>The window&apos;s size and place, as WIDTHxHEIGHT+LEFT+TOP (937x655+50+50).</source>
        <translation>Größe und Lage des Fensters als BREITExHÖHE+LINKS+OBEN (937x655+50+50).</translation>
    </message>
    <message>
        <source>ICON</source>
        <translation>SYMBOL</translation>
    </message>
    <message>
        <source>The window&apos;s icon, an image file.</source>
        <translation>Das Symbol des Fensters, eine Bilddatei.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITEL</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>Der Titel des Fensters.</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>SITZUNG</translation>
    </message>
    <message>
        <source>The desktop&apos;s session the window is restored from.</source>
        <translation>Die Sitzung der Arbeitsumgebung, aus der das Fenster wiederhergestellt wird.</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>STIL</translation>
    </message>
    <message>
        <source>The look of the controls (Fusion, Windows and the like).</source>
        <translation>Das Aussehen der Bedienelemente (Fusion, Windows und dergleichen).</translation>
    </message>
    <message>
        <source>A style sheet of the controls.</source>
        <translation>Ein Stylesheet für die Bedienelemente.</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLAY</translation>
    </message>
    <message>
        <source>The X11 display to open the window on.</source>
        <translation>Das X11-Display, auf dem sich das Fenster öffnet.</translation>
    </message>
    <message>
        <source>On X11, the same as -qwindowgeometry.</source>
        <translation>Unter X11 dasselbe wie -qwindowgeometry.</translation>
    </message>
    <message>
        <source>Lays the window out from right to left.</source>
        <translation>Ordnet das Fenster von rechts nach links an.</translation>
    </message>
    <message>
        <source>On X11, never grabs the mouse and the keyboard (for debugging).</source>
        <translation>Belegt unter X11 Maus und Tastatur nie exklusiv (zur Fehlersuche).</translation>
    </message>
    <message>
        <source>On X11, grabs them even under a debugger.</source>
        <translation>Belegt sie unter X11 auch unter einem Debugger exklusiv.</translation>
    </message>
    <message>
        <source>On X11, waits for the display&apos;s answer to each request (for debugging).</source>
        <translation>Wartet unter X11 auf die Antwort des Displays auf jede Anfrage (zur Fehlersuche).</translation>
    </message>
    <message>
        <source>Prints how many controls were made, at the end.</source>
        <translation>Gibt am Ende aus, wie viele Bedienelemente erzeugt wurden.</translation>
    </message>
    <message>
        <source>Shows Monge&apos;s circle theorem: the external tangents of each pair of three circles meet in a point, and the three points lie on one line.

Exit status: 0 done; 1 wrong usage (an unknown or repeated option, a missing or bad value, two FILEs), or no display to open a window on; 2 FILE is missing or not a valid figure, or its name is not valid UTF-8; 3 OUT cannot be written, is FILE itself, or its name is not valid UTF-8.</source>
        <translation>Zeigt den Satz von Monge: Die äußeren Tangenten je zweier von drei Kreisen schneiden sich in einem Punkt, und die drei Punkte liegen auf einer Geraden.

Exit-Status: 0 erledigt; 1 falscher Aufruf (eine unbekannte oder doppelte Option, ein fehlender oder ungültiger Wert, zwei DATEIen) oder kein Display, auf dem sich ein Fenster öffnen lässt; 2 DATEI fehlt, ist keine gültige Figur oder ihr Name ist kein gültiges UTF-8; 3 AUSGABE kann nicht geschrieben werden, ist DATEI selbst oder ihr Name ist kein gültiges UTF-8.</translation>
    </message>
    <message>
        <source>Pixels per surface pixel of a PNG, 1 to 4, or of an animation, 1 or 2 (default 1).</source>
        <translation>Pixel pro Pixel der Zeichenfläche bei einem PNG, 1 bis 4, oder bei einer Animation, 1 oder 2 (Standard: 1).</translation>
    </message>
    <message>
        <source>Seed of --random and of the animation&apos;s drift (default 1 for a FILE): the same seed gives the same figure and the same drift.</source>
        <translation>Startwert von --random und der Bewegung der Animation (Standard bei einer DATEI: 1): derselbe Startwert ergibt dieselbe Figur und dieselbe Bewegung.</translation>
    </message>
    <message>
        <source>The surface&apos;s black edge in the export: designed (top and left, the default), full (all four sides) or none.</source>
        <translation>Der schwarze Rand der Zeichenfläche im Export: designed (oben und links, der Standard), full (alle vier Seiten) oder none.</translation>
    </message>
    <message>
        <source>EDGE</source>
        <translation>RAND</translation>
    </message>
    <message>
        <source>Length of the animation&apos;s loop in seconds, 1 to 60 (default 6).</source>
        <translation>Länge der Schleife der Animation in Sekunden, 1 bis 60 (Standard: 6).</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Frames per second of the animation: 10, 20, 25 or 50 for a GIF, 1 to 60 for a WebP (default 25).</source>
        <translation>Bilder pro Sekunde der Animation: 10, 20, 25 oder 50 bei einem GIF, 1 bis 60 bei einem WebP (Standard: 25).</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>--seed goes with --random or with --export to a GIF or WebP file</source>
        <translation>--seed gehört zu --random oder zu --export in eine GIF- oder WebP-Datei</translation>
    </message>
    <message>
        <source>--scale is for PNG, GIF and WebP files; SVG, PDF and TikZ are drawn as vectors</source>
        <translation>--scale gilt für PNG-, GIF- und WebP-Dateien; SVG, PDF und TikZ werden als Vektoren gezeichnet</translation>
    </message>
    <message>
        <source>--border must be designed, full or none, not “%1”</source>
        <translation>--border muss designed, full oder none sein, nicht „%1“</translation>
    </message>
    <message>
        <source>--%1 goes with --export to a GIF or WebP file</source>
        <translation>--%1 gehört zu --export in eine GIF- oder WebP-Datei</translation>
    </message>
    <message>
        <source>--fps of a GIF must be 10, 20, 25 or 50, whose frames last whole hundredths of a second, not “%1”</source>
        <translation>--fps muss bei einem GIF 10, 20, 25 oder 50 sein, deren Bilder ganze Hundertstelsekunden dauern, nicht „%1“</translation>
    </message>
    <message>
        <source>--%1 goes with --export; the window has the Export dialog</source>
        <translation>--%1 gehört zu --export; im Fenster gibt es den Dialog Exportieren</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3, not “%4”</source>
        <translation>--%1 muss eine ganze Zahl von %2 bis %3 sein, nicht „%4“</translation>
    </message>
    <message>
        <source>Write OUT from FILE or from --random and exit, without a window: a picture (.png, .svg, .pdf, a TikZ picture .tikz or a LaTeX page .tex), the animation (.gif or .webp) or the figure file (.monge).</source>
        <translation>AUSGABE aus DATEI oder aus --random schreiben und beenden, ohne Fenster: ein Bild (.png, .svg, .pdf, ein TikZ-Bild .tikz oder eine LaTeX-Seite .tex), die Animation (.gif oder .webp) oder die Figurdatei (.monge).</translation>
    </message>
    <message>
        <source>cannot write “%1”: its name must end in .png, .svg, .pdf, .tikz, .tex, .gif, .webp or .monge</source>
        <translation>„%1“ kann nicht geschrieben werden: nur die Endungen .png, .svg, .pdf, .tikz, .tex, .gif, .webp und .monge sind möglich</translation>
    </message>
    <message>
        <source>The part of the plane the export shows: designed (the designed surface, the default), whole (the whole figure, every meeting point with it) or file (the view FILE keeps).</source>
        <translation>Der Teil der Ebene, den der Export zeigt: designed (die ursprüngliche Zeichenfläche, der Standard), whole (die ganze Figur mit jedem Schnittpunkt) oder file (die Ansicht, die DATEI festhält).</translation>
    </message>
    <message>
        <source>FRAME</source>
        <translation>AUSSCHNITT</translation>
    </message>
    <message>
        <source>--frame must be designed, whole or file, not “%1”</source>
        <translation>--frame muss designed, whole oder file sein, nicht „%1“</translation>
    </message>
    <message>
        <source>--frame file needs a FILE; --random has no file</source>
        <translation>--frame file braucht eine DATEI; --random hat keine Datei</translation>
    </message>
    <message>
        <source>Views the export shows, separated by commas: internal, axes, labels, straightness, menelaus, thick, construction, or all (all but construction); without it, those FILE&apos;s lesson keeps.</source>
        <translation>Ansichten, die der Export zeigt, durch Kommas getrennt: internal, axes, labels, straightness, menelaus, thick, construction oder all (alle außer construction); ohne die Option die, die die Lektion von FILE festhält.</translation>
    </message>
    <message>
        <source>The construction step the export shows, 1 to 9; it shows the construction steps.</source>
        <translation>Der Konstruktionsschritt, den der Export zeigt, 1 bis 9; er zeigt die Konstruktionsschritte.</translation>
    </message>
    <message>
        <source>--border and --frame are for pictures; a figure file holds the circles and their lesson</source>
        <translation>--border und --frame gelten für Bilder; eine Figurdatei enthält die Kreise und ihre Lektion</translation>
    </message>
    <message>
        <source>unknown view in “%1”: the views are internal, axes, labels, straightness, menelaus, thick and construction, or all</source>
        <translation>unbekannte Ansicht in „%1“: die Ansichten heißen internal, axes, labels, straightness, menelaus, thick und construction, oder all</translation>
    </message>
</context>
<context>
    <name>TConstructionSteps</name>
    <message>
        <source>(%1,&#xa0;%2)</source>
        <extracomment>A point of the construction: %1 its x, %2 its y (a no-break space keeps it on one line).</extracomment>
        <translation>(%1&#xa0;|&#xa0;%2)</translation>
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
        <translation>kein %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>The caption on the surface: %1 the step&apos;s number, %2 what it does.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <extracomment>What a screen reader hears: %1 the step&apos;s number, %2 the last step, %3 what it does.</extracomment>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
    <message>
        <source>No circles yet: draw one to begin the construction.</source>
        <translation>Noch keine Kreise: Zeichnen Sie einen, um die Konstruktion zu beginnen.</translation>
    </message>
    <message>
        <source>Circle 1 and its centre C1: a second circle starts the construction.</source>
        <translation>Kreis 1 und sein Mittelpunkt C1: Ein zweiter Kreis beginnt die Konstruktion.</translation>
    </message>
    <message>
        <source>Circles 1 and 2 and their centres C1 and C2: the steps build their external tangents.</source>
        <translation>Die Kreise 1 und 2 und ihre Mittelpunkte C1 und C2: Die Schritte konstruieren ihre äußeren Tangenten.</translation>
    </message>
    <message>
        <source>Circles 1, 2 and 3 and their centres C1, C2 and C3: the steps build the tangents of circles %1 and %2 first.</source>
        <extracomment>%1 and %2 the circles whose tangents are built step by step.</extracomment>
        <translation>Die Kreise 1, 2 und 3 und ihre Mittelpunkte C1, C2 und C3: Die Schritte konstruieren zuerst die Tangenten der Kreise %1 und %2.</translation>
    </message>
    <message>
        <source>Shrink circle %1 by the radius of circle %2: centre %3, radius %4.</source>
        <extracomment>%1 the larger circle, %2 the smaller; %3 the centre, %4 the radius of the reduced circle.</extracomment>
        <translation>Verkleinern Sie Kreis %1 um den Radius von Kreis %2: Mittelpunkt %3, Radius %4.</translation>
    </message>
    <message>
        <source>Shrink circle %1 by the radius of circle %2: of equal radii only its centre %3 is left.</source>
        <extracomment>%1 the larger circle, %2 the smaller; %3 the centre left.</extracomment>
        <translation>Verkleinern Sie Kreis %1 um den Radius von Kreis %2: Bei gleichen Radien bleibt nur sein Mittelpunkt %3.</translation>
    </message>
    <message>
        <source>Circles %1 and %2 are one and the same circle: they have no external tangents.</source>
        <extracomment>%1 and %2 the two circles.</extracomment>
        <translation>Die Kreise %1 und %2 sind ein und derselbe Kreis: Sie haben keine äußeren Tangenten.</translation>
    </message>
    <message>
        <source>The Thales circle on the segment from %1 to %2: centre %3 from %4, radius %5, half of %6.</source>
        <extracomment>%1 and %2 the centres (C1, C2, …); %3 the Thales circle&apos;s centre in whole pixels, %4 the exact midpoint, %5 its radius, %6 the rounded distance between the centres.</extracomment>
        <translation>Der Thaleskreis über der Strecke von %1 nach %2: Mittelpunkt %3 aus %4, Radius %5, die Hälfte von %6.</translation>
    </message>
    <message>
        <source>The Thales circle on the segment from %1 to %2: centre %3, radius %4, half of %5.</source>
        <extracomment>%1 and %2 the centres (C1, C2, …); %3 the Thales circle&apos;s centre, %4 its radius, %5 the rounded distance between the centres.</extracomment>
        <translation>Der Thaleskreis über der Strecke von %1 nach %2: Mittelpunkt %3, Radius %4, die Hälfte von %5.</translation>
    </message>
    <message>
        <source>Equal radii need no Thales circle: the tangents run parallel to the segment from %1 to %2.</source>
        <extracomment>%1 and %2 the centres (C1, C2, …).</extracomment>
        <translation>Gleiche Radien brauchen keinen Thaleskreis: Die Tangenten verlaufen parallel zur Strecke von %1 nach %2.</translation>
    </message>
    <message>
        <source>The Thales circle meets the reduced circle at K1 %1 and K2 %2, where the lines to %3 and %4 stand at right angles.</source>
        <extracomment>%1 and %2 the points K1 and K2; %3 the smaller centre, %4 the larger (C1, C2, …).</extracomment>
        <translation>Der Thaleskreis schneidet den verkleinerten Kreis in K1 %1 und K2 %2, wo die Geraden nach %3 und %4 rechtwinklig aufeinander stehen.</translation>
    </message>
    <message>
        <source>In whole pixels the Thales circle misses the reduced circle of radius %1: the exact touching points stand in.</source>
        <extracomment>%1 the radius of the reduced circle.</extracomment>
        <translation>In ganzen Pixeln verfehlt der Thaleskreis den verkleinerten Kreis mit Radius %1: Die exakten Berührpunkte treten an ihre Stelle.</translation>
    </message>
    <message>
        <source>The Thales circle does not meet the reduced circle: %1 lies within it, as circle %2 lies within circle %3.</source>
        <extracomment>%1 the smaller centre (C1, C2, …); %2 the smaller circle, %3 the larger.</extracomment>
        <translation>Der Thaleskreis schneidet den verkleinerten Kreis nicht: %1 liegt in ihm, wie Kreis %2 in Kreis %3 liegt.</translation>
    </message>
    <message>
        <source>Nothing to cross: the segment from %1 to %2 gives the tangents their direction.</source>
        <extracomment>%1 and %2 the centres (C1, C2, …).</extracomment>
        <translation>Nichts zu schneiden: Die Strecke von %1 nach %2 gibt den Tangenten ihre Richtung.</translation>
    </message>
    <message>
        <source>In whole pixels the Thales circle misses the reduced circle of radius %1, and the exact tangents are too short to draw.</source>
        <extracomment>%1 the radius of the reduced circle.</extracomment>
        <translation>In ganzen Pixeln verfehlt der Thaleskreis den verkleinerten Kreis mit Radius %1, und die exakten Tangenten sind zu kurz zum Zeichnen.</translation>
    </message>
    <message>
        <source>The lines from %1 %2 through K1 and K2 touch the reduced circle there.</source>
        <extracomment>%1 the smaller centre&apos;s name (C1, C2, …), %2 where it lies.</extracomment>
        <translation>Die Geraden von %1 %2 durch K1 und K2 berühren dort den verkleinerten Kreis.</translation>
    </message>
    <message>
        <source>The exact touching points: %1 and %2 on circle %3, %4 and %5 on circle %6.</source>
        <extracomment>%1 and %2 the touching points on circle %3, %4 and %5 those on circle %6.</extracomment>
        <translation>Die exakten Berührpunkte: %1 und %2 auf Kreis %3, %4 und %5 auf Kreis %6.</translation>
    </message>
    <message>
        <source>The segment from %1 %2 to %3 %4 stands for both tangents.</source>
        <extracomment>%1 and %3 the centres&apos; names (C1, C2, …), %2 and %4 where they lie.</extracomment>
        <translation>Die Strecke von %1 %2 nach %3 %4 steht für beide Tangenten.</translation>
    </message>
    <message>
        <source>Push each outward by %1, the radius of circle %2: the perpendicular radii end at %3 and %4, and the external tangents are E1 %5 and E2 %6.</source>
        <extracomment>%1 the smaller radius, %2 its circle; %3 and %4 the ends of the perpendicular radii; %5 and %6 the tangents E1 and E2, as segments.</extracomment>
        <translation>Verschieben Sie jede um %1, den Radius von Kreis %2, nach außen: Die senkrechten Radien enden in %3 und %4, und die äußeren Tangenten sind E1 %5 und E2 %6.</translation>
    </message>
    <message>
        <source>Push it outward both ways by %1, the radius of both: the perpendicular radii end at %2 and %3, and the external tangents are E1 %4 and E2 %5.</source>
        <extracomment>%1 the common radius; %2 and %3 the ends of the perpendicular radii; %4 and %5 the tangents E1 and E2, as segments.</extracomment>
        <translation>Verschieben Sie sie nach beiden Seiten um %1, den Radius beider, nach außen: Die senkrechten Radien enden in %2 und %3, und die äußeren Tangenten sind E1 %4 und E2 %5.</translation>
    </message>
    <message>
        <source>Join them: the external tangents are E1 %1 and E2 %2.</source>
        <extracomment>%1 and %2 the tangents E1 and E2, as segments.</extracomment>
        <translation>Verbinden Sie sie: Die äußeren Tangenten sind E1 %1 und E2 %2.</translation>
    </message>
    <message>
        <source>Carried on, E1 and E2 meet at %1 %2.</source>
        <extracomment>%1 the meeting point&apos;s name (S12, S13, S23), %2 where it lies.</extracomment>
        <translation>Verlängert schneiden sich E1 und E2 in %1 %2.</translation>
    </message>
    <message>
        <source>E1 and E2 are parallel: they never meet, and there is no %1.</source>
        <extracomment>%1 the meeting point&apos;s name (S12, S13, S23).</extracomment>
        <translation>E1 und E2 sind parallel: Sie schneiden sich nie, und es gibt kein %1.</translation>
    </message>
    <message>
        <source>E1 and E2 do not meet in whole pixels: there is no %1.</source>
        <extracomment>%1 the meeting point&apos;s name (S12, S13, S23).</extracomment>
        <translation>E1 und E2 schneiden sich nicht in ganzen Pixeln: Es gibt kein %1.</translation>
    </message>
    <message>
        <source>Circles %1 and %2 have no external tangents, and so no %3.</source>
        <extracomment>%1 and %2 the circles, %3 the meeting point&apos;s name (S12, S13, S23).</extracomment>
        <translation>Die Kreise %1 und %2 haben keine äußeren Tangenten und daher kein %3.</translation>
    </message>
    <message>
        <source>The same for the other two pairs: %1 and %2.</source>
        <extracomment>%1 and %2 the other two meeting points, each with its name and place (or &quot;no S13&quot;).</extracomment>
        <translation>Dasselbe für die beiden anderen Paare: %1 und %2.</translation>
    </message>
    <message>
        <source>Join S12, S13 and S23 with the red line, and the three points lie on one line: Monge&apos;s theorem.</source>
        <translation>Verbinden Sie S12, S13 und S23 mit der roten Linie, und die drei Punkte liegen auf einer Geraden: der Satz von Monge.</translation>
    </message>
    <message>
        <source>No red line has been drawn through the three points yet.</source>
        <translation>Durch die drei Punkte ist noch keine rote Linie gezeichnet.</translation>
    </message>
</context>
<context>
    <name>TDesktopDialogs</name>
    <message>
        <source>Open Figure</source>
        <translation>Figur öffnen</translation>
    </message>
    <message>
        <source>Save Figure</source>
        <translation>Figur speichern</translation>
    </message>
    <message>
        <source>Export Figure</source>
        <translation>Figur exportieren</translation>
    </message>
    <message>
        <source>Print Figure</source>
        <translation>Figur drucken</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before closing?</source>
        <translation>Änderungen an „%1“ vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before opening another figure?</source>
        <translation>Änderungen an „%1“ speichern, bevor eine andere Figur geöffnet wird?</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before starting a new figure?</source>
        <translation>Änderungen an „%1“ speichern, bevor eine neue Figur begonnen wird?</translation>
    </message>
    <message>
        <source>If you don&apos;t save them, your changes will be lost.</source>
        <translation>Wenn Sie nicht speichern, gehen Ihre Änderungen verloren.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>„%1“ existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>A file of that name is already in “%1”. Replacing it writes over what it holds.</source>
        <translation>In „%1“ gibt es bereits eine Datei dieses Namens. Beim Ersetzen wird ihr Inhalt überschrieben.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Overwrite it with this figure, or reload it and lose your unsaved changes?</source>
        <translation>Mit dieser Figur überschreiben, oder neu laden und die ungespeicherten Änderungen verlieren?</translation>
    </message>
    <message>
        <source>Overwrite it with this figure, or reload it?</source>
        <translation>Mit dieser Figur überschreiben, oder neu laden?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Reload it? Your unsaved changes will be lost.</source>
        <translation>Neu laden? Ihre ungespeicherten Änderungen gehen dabei verloren.</translation>
    </message>
    <message>
        <source>Reload it to show the figure it now holds?</source>
        <translation>Neu laden und die Figur zeigen, die die Datei jetzt enthält?</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <source>“%1” has been changed by another program since it was opened or saved.</source>
        <translation>„%1“ wurde seit dem Öffnen oder Speichern von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>In Datei drucken</translation>
    </message>
    <message>
        <source>Writing the animation…</source>
        <translation>Die Animation wird geschrieben…</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>B&amp;order:</source>
        <translation>&amp;Rand:</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>&amp;Plane:</source>
        <translation>Ebe&amp;ne:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
</context>
<context>
    <name>TDialogs</name>
    <message>
        <source>Figures (*.monge)</source>
        <translation>Figuren (*.monge)</translation>
    </message>
</context>
<context>
    <name>TExportDialog</name>
    <message>
        <source>PNG image (.png)</source>
        <translation>PNG-Bild (.png)</translation>
    </message>
    <message>
        <source>SVG drawing (.svg)</source>
        <translation>SVG-Zeichnung (.svg)</translation>
    </message>
    <message>
        <source>PDF document (.pdf)</source>
        <translation>PDF-Dokument (.pdf)</translation>
    </message>
    <message>
        <source>Animated GIF (.gif)</source>
        <translation>Animiertes GIF (.gif)</translation>
    </message>
    <message>
        <source>Animated WebP (.webp)</source>
        <translation>Animiertes WebP (.webp)</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>D&amp;urchsuchen…</translation>
    </message>
    <message>
        <source>Export Figure</source>
        <translation>Figur exportieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Top and left, as designed</source>
        <translation>Oben und links, wie entworfen</translation>
    </message>
    <message>
        <source>All four sides</source>
        <translation>Alle vier Seiten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Maßstab:</translation>
    </message>
    <message>
        <source>B&amp;order:</source>
        <translation>&amp;Rand:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Fra&amp;mes per second:</source>
        <translation>&amp;Bilder pro Sekunde:</translation>
    </message>
    <message>
        <source>TikZ picture for a worksheet (.tikz)</source>
        <translation>TikZ-Bild für ein Arbeitsblatt (.tikz)</translation>
    </message>
    <message>
        <source>LaTeX page with the TikZ picture (.tex)</source>
        <translation>LaTeX-Seite mit dem TikZ-Bild (.tex)</translation>
    </message>
    <message>
        <source>The designed surface</source>
        <translation>Die ursprüngliche Zeichenfläche</translation>
    </message>
    <message>
        <source>As shown</source>
        <translation>Wie gezeigt</translation>
    </message>
    <message>
        <source>&amp;Plane:</source>
        <translation>Ebe&amp;ne:</translation>
    </message>
</context>
<context>
    <name>TFigureFile</name>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>der Text &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>its &quot;format&quot; is %1, not &quot;%2&quot;</source>
        <translation>ihr &quot;format&quot; ist %1, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>it has no &quot;version&quot;</source>
        <translation>ihr fehlt &quot;version&quot;</translation>
    </message>
    <message>
        <source>&quot;version&quot; is %1; versions start at 1</source>
        <translation>&quot;version&quot; ist %1; Versionen beginnen bei 1</translation>
    </message>
    <message>
        <source>it has no &quot;circles&quot;</source>
        <translation>ihr fehlt &quot;circles&quot;</translation>
    </message>
    <message>
        <source>&quot;circles&quot; must be a list, not %1</source>
        <translation>&quot;circles&quot; muss eine Liste sein, nicht %1</translation>
    </message>
    <message>
        <source>it has %1 circles; a figure has at most 3</source>
        <translation>sie enthält %1 Kreise; eine Figur hat höchstens 3</translation>
    </message>
    <message>
        <source>circle %1 must be an object with &quot;x&quot;, &quot;y&quot; and &quot;r&quot;, not %2</source>
        <translation>Kreis %1 muss ein Objekt mit &quot;x&quot;, &quot;y&quot; und &quot;r&quot; sein, nicht %2</translation>
    </message>
    <message>
        <source>circle %1 has no &quot;%2&quot;</source>
        <translation>Kreis %1 fehlt &quot;%2&quot;</translation>
    </message>
    <message>
        <source>circle %1: &quot;%2&quot; is %3, outside the range %4</source>
        <translation>Kreis %1: &quot;%2&quot; ist %3, außerhalb des Bereichs %4</translation>
    </message>
    <message>
        <source>the figure has %1 circles</source>
        <translation>die Figur hat %1 Kreise</translation>
    </message>
    <message>
        <source>cannot save “%1”: %2.</source>
        <translation>„%1“ kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>cannot open “%1”: %2.</source>
        <translation>„%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>it is too large to be a figure file (%1 bytes; at most 1 MiB)</source>
        <translation>die Datei ist zu groß für eine Figurdatei (%1 Bytes; höchstens 1 MiB)</translation>
    </message>
    <message>
        <source>it is %1 text, not UTF-8</source>
        <translation>der Text ist in %1 kodiert, nicht in UTF-8</translation>
    </message>
    <message>
        <source>it has no &quot;format&quot;: &quot;%1&quot;, so it is not a figure file</source>
        <translation>der Datei fehlt &quot;format&quot;: &quot;%1&quot;, sie ist also keine Figurdatei</translation>
    </message>
    <message>
        <source>&quot;version&quot; is %1, not a whole number</source>
        <translation>&quot;version&quot; ist %1, keine ganze Zahl</translation>
    </message>
    <message>
        <source>it was made by a newer version of this program (version %1); this version opens version %2 only</source>
        <translation>die Datei wurde von einer neueren Version dieses Programms erstellt (Version %1); diese Version öffnet nur Version %2</translation>
    </message>
    <message>
        <source>circle %1: &quot;%2&quot; is %3, not a whole number</source>
        <translation>Kreis %1: &quot;%2&quot; ist %3, keine ganze Zahl</translation>
    </message>
    <message>
        <source>line %1, column %2: lists and objects are nested more than %3 deep</source>
        <translation>Zeile %1, Spalte %2: Listen und Objekte sind mehr als %3 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>it holds %1, not an object with &quot;format&quot;, &quot;version&quot; and &quot;circles&quot;</source>
        <translation>ihr Inhalt ist %1, kein Objekt mit &quot;format&quot;, &quot;version&quot; und &quot;circles&quot;</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>sie ist keine Textdatei</translation>
    </message>
    <message>
        <source>“%1” opened without its lesson: %2.</source>
        <extracomment>The figure opens; only what the file&apos;s lesson shows is left out. %1 the file, %2 why.</extracomment>
        <translation>„%1“ wurde ohne seine Lektion geöffnet: %2.</translation>
    </message>
    <message>
        <source>&quot;lesson&quot; must be an object, not %1</source>
        <translation>„lesson“ muss ein Objekt sein, nicht %1</translation>
    </message>
    <message>
        <source>&quot;views&quot; must be a list of the views&apos; names, not %1</source>
        <translation>„views“ muss eine Liste der Namen der Ansichten sein, nicht %1</translation>
    </message>
    <message>
        <source>entry %1 of &quot;views&quot; is %2, which names no view</source>
        <extracomment>%1 which entry of the list, from 1; %2 what it holds.</extracomment>
        <translation>Eintrag %1 von „views“ ist %2, was keine Ansicht benennt</translation>
    </message>
    <message>
        <source>&quot;step&quot; is %1, not a whole number</source>
        <translation>„step“ ist %1, keine ganze Zahl</translation>
    </message>
    <message>
        <source>&quot;step&quot; is %1, outside the range %2</source>
        <translation>„step“ ist %1, außerhalb des Bereichs %2</translation>
    </message>
    <message>
        <source>the text ends before the figure does</source>
        <translation>der Text endet, bevor die Figur zu Ende ist</translation>
    </message>
    <message>
        <source>a NUL byte, which a text file does not hold</source>
        <translation>ein NUL-Byte, das eine Textdatei nicht enthält</translation>
    </message>
    <message>
        <source>a byte that is not UTF-8</source>
        <translation>ein Byte, das kein UTF-8 ist</translation>
    </message>
    <message>
        <source>the control character %1 inside quotation marks, where it must be written as an escape</source>
        <translation>das Steuerzeichen %1 zwischen Anführungszeichen, wo es als Escape-Sequenz stehen muss</translation>
    </message>
    <message>
        <source>the escape “%1”, which JSON does not have</source>
        <translation>die Escape-Sequenz „%1“, die es in JSON nicht gibt</translation>
    </message>
    <message>
        <source>“%1” where a value belongs: a number, a text in quotation marks, true, false, null, a list or an object</source>
        <translation>„%1“, wo ein Wert stehen muss: eine Zahl, ein Text in Anführungszeichen, true, false, null, eine Liste oder ein Objekt</translation>
    </message>
    <message>
        <source>“%1” where a colon, a comma or a closing bracket belongs</source>
        <translation>„%1“, wo ein Doppelpunkt, ein Komma oder eine schließende Klammer stehen muss</translation>
    </message>
    <message>
        <source>“%1” after the end of the figure</source>
        <translation>„%1“ nach dem Ende der Figur</translation>
    </message>
    <message>
        <source>the number %1, which is too large</source>
        <translation>die Zahl %1, die zu groß ist</translation>
    </message>
</context>
<context>
    <name>TFigurePrinting</name>
    <message>
        <source>The figure could not be printed on %1.</source>
        <translation>Die Figur konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>it was cut short</source>
        <translation>es wurde abgeschnitten</translation>
    </message>
    <message>
        <source>cannot save “%1”: the document could not be made in memory (%2).</source>
        <translation>„%1“ kann nicht gespeichert werden: das Dokument konnte nicht im Speicher erzeugt werden (%2).</translation>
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
        <translation>keine</translation>
    </message>
    <message>
        <source>Off the line: %1 as drawn, %2 exact</source>
        <translation>Abweichung von der Geraden: gezeichnet %1, exakt %2</translation>
    </message>
    <message>
        <source>No red line: circles %1 and %2 are the same size, so their tangents are parallel and meet at infinity.</source>
        <translation>Keine rote Linie: Die Kreise %1 und %2 sind gleich groß, daher sind ihre Tangenten parallel und schneiden sich im Unendlichen.</translation>
    </message>
    <message>
        <source>No red line: circle %1 lies inside circle %2, so they have no external tangents.</source>
        <translation>Keine rote Linie: Kreis %1 liegt in Kreis %2, daher haben sie keine äußeren Tangenten.</translation>
    </message>
    <message>
        <source>No red line: the tangents of circles %1 and %2, drawn in whole pixels, do not meet in one point.</source>
        <translation>Keine rote Linie: Die Tangenten der Kreise %1 und %2, in ganzen Pixeln gezeichnet, schneiden sich nicht in einem Punkt.</translation>
    </message>
    <message>
        <source>The meeting points lie farther out than 1 : 64 shows; the red line runs on towards them.</source>
        <translation>Die Schnittpunkte liegen weiter draußen, als 1 : 64 zeigt; die rote Gerade läuft auf sie zu.</translation>
    </message>
</context>
<context>
    <name>TFileAccess</name>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a pipe, not a plain file</source>
        <translation>das ist eine Pipe, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a device, not a plain file</source>
        <translation>das ist ein Gerät, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a plain file</source>
        <translation>das ist ein Socket, keine normale Datei</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>das ist keine normale Datei</translation>
    </message>
    <message>
        <source>“%1” is not a folder</source>
        <translation>„%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder “%1” does not exist</source>
        <translation>der Ordner „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>das ist eine Schleife aus symbolischen Links</translation>
    </message>
    <message>
        <source>you do not have permission to change it</source>
        <translation>Ihnen fehlt die Berechtigung, die Datei zu ändern</translation>
    </message>
    <message>
        <source>you do not have permission to write in the folder “%1”</source>
        <translation>Ihnen fehlt die Schreibberechtigung im Ordner „%1“</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file is larger than this disk or account allows</source>
        <translation>die Datei ist größer, als dieser Datenträger oder dieses Konto erlaubt</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>cannot save “%1”.</source>
        <translation>„%1“ kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>cannot save “%1”: %2.</source>
        <translation>„%1“ kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>cannot save a file without a name.</source>
        <translation>eine Datei ohne Namen kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>there is nothing to write into it</source>
        <translation>es gibt nichts zu schreiben</translation>
    </message>
    <message>
        <source>it is a symbolic link to “%1”, which does not exist</source>
        <translation>das ist ein symbolischer Link auf „%1“, das es nicht gibt</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>you do not have permission to read it</source>
        <translation>Ihnen fehlt die Berechtigung, die Datei zu lesen</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot open “%1”: %2.</source>
        <translation>„%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>cannot open a file without a name.</source>
        <translation>eine Datei ohne Namen kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>it is too large to open (%1 bytes; at most %2)</source>
        <translation>die Datei ist zu groß zum Öffnen (%1 Bytes; höchstens %2)</translation>
    </message>
    <message>
        <source>the file name is not valid UTF-8</source>
        <translation>der Dateiname ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>it is a file of the system</source>
        <translation>das ist eine Datei des Systems</translation>
    </message>
    <message>
        <source>“%1” is a folder of the system, where no file can be written</source>
        <translation>„%1“ ist ein Ordner des Systems, in den keine Datei geschrieben werden kann</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Move Circle %1</source>
        <translation>Kreis %1 verschieben</translation>
    </message>
    <message>
        <source>Resize Circle %1</source>
        <translation>Größe von Kreis %1 ändern</translation>
    </message>
    <message>
        <source>Edit Figure</source>
        <translation>Figur bearbeiten</translation>
    </message>
    <message>
        <source>Monge&apos;s Circle Theorem, a demonstration by the monge-circles authors — https://en.wikipedia.org/wiki/Monge&apos;s_theorem</source>
        <translation>Satz von Monge, eine Demonstration der Autoren von monge-circles — https://en.wikipedia.org/wiki/Monge&apos;s_theorem</translation>
    </message>
    <message>
        <source>Monge&apos;s Circle Theorem</source>
        <translation>Satz von Monge</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Make random circles</source>
        <translation>Zufällige Kreise</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>%1 im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>Animieren</translation>
    </message>
    <message>
        <source>Make Random Circles</source>
        <translation>Zufällige Kreise erzeugen</translation>
    </message>
    <message>
        <source>No circles.</source>
        <translation>Keine Kreise.</translation>
    </message>
    <message>
        <source>One circle.</source>
        <translation>Ein Kreis.</translation>
    </message>
    <message>
        <source>Two circles.</source>
        <translation>Zwei Kreise.</translation>
    </message>
    <message>
        <source>Three circles.</source>
        <translation>Drei Kreise.</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>limettengrün</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>himmelblau</translation>
    </message>
    <message>
        <source>Circle %1, %2: centre %3, %4, radius %5.</source>
        <translation>Kreis %1, %2: Mittelpunkt %3, %4, Radius %5.</translation>
    </message>
    <message>
        <source>Red line through %1, %2 and %3.</source>
        <translation>Rote Linie durch %1, %2 und %3.</translation>
    </message>
    <message>
        <source>Drawing surface, no circles</source>
        <translation>Zeichenfläche, keine Kreise</translation>
    </message>
    <message>
        <source>Drawing surface, one circle</source>
        <translation>Zeichenfläche, ein Kreis</translation>
    </message>
    <message>
        <source>Drawing surface, two circles</source>
        <translation>Zeichenfläche, zwei Kreise</translation>
    </message>
    <message>
        <source>Drawing surface, three circles and the red line</source>
        <translation>Zeichenfläche, drei Kreise und die rote Linie</translation>
    </message>
    <message>
        <source>Drawing surface, three circles, no red line</source>
        <translation>Zeichenfläche, drei Kreise, keine rote Linie</translation>
    </message>
    <message>
        <source>Internal centre of circles %1 and %2 at %3.</source>
        <translation>Inneres Ähnlichkeitszentrum der Kreise %1 und %2 bei %3.</translation>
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
        <translation>Gegeben seien drei verschieden große Kreise, von denen keiner ganz in einem anderen liegt. Dann schneiden sich die äußeren gemeinsamen Tangenten jedes Kreispaares in einem Punkt, und die drei Punkte liegen auf einer Geraden.

Zur Veranschaulichung gibt es zwei Wege, die Kreise zu erzeugen:

1. Klicken Sie unten auf „Zufällige Kreise“ oder
2. klicken Sie im Feld rechts auf einen Punkt außerhalb der vorhandenen Kreise und ziehen Sie, um den Radius des Kreises festzulegen.

Die Tangenten jedes Kreispaares werden automatisch gezeichnet. Sind alle drei Kreise festgelegt, werden die Tangentenpaare verlängert und ihre Schnittpunkte verbunden (die rote Linie).

Ziehen Sie den Mittelpunkt eines Kreises, um ihn zu verschieben, oder seinen Umfang, um seine Größe zu ändern.</translation>
    </message>
    <message>
        <source>New Circle %1</source>
        <extracomment>%1 the number of the circle made.</extracomment>
        <translation>Neuer Kreis %1</translation>
    </message>
    <message>
        <source>Set Circle %1</source>
        <extracomment>The centre and radius of circle %1 typed in (Edit → Circle…).</extracomment>
        <translation>Kreis %1 festlegen</translation>
    </message>
    <message>
        <source>Circle %1 is selected.</source>
        <translation>Kreis %1 ist ausgewählt.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Öffnen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Copy Figure</source>
        <translation>Figur &amp;kopieren</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>Vo&amp;llbild</translation>
    </message>
    <message>
        <source>Centres and A&amp;xes</source>
        <translation>Ähnlichkeitszentren und -&amp;achsen</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Beschriftungen</translation>
    </message>
    <message>
        <source>&amp;Straightness</source>
        <translation>&amp;Geradheit</translation>
    </message>
    <message>
        <source>A&amp;nimate</source>
        <translation>A&amp;nimieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>The &amp;Theorem</source>
        <translation>Der &amp;Satz</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>About Monge&apos;s Circle Theorem</source>
        <translation>Über „Satz von Monge“</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Monge&apos;s Circle Theorem&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An interactive demonstration: the external common tangents of each pair of three circles meet in a point, and the three points lie on one line.&lt;/p&gt;&lt;p&gt;By the monge-circles authors. Free software under the MIT licence.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Satz von Monge&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Eine interaktive Demonstration: Die äußeren gemeinsamen Tangenten je zweier von drei Kreisen schneiden sich in einem Punkt, und die drei Punkte liegen auf einer Geraden.&lt;/p&gt;&lt;p&gt;Von den Autoren von monge-circles. Freie Software unter der MIT-Lizenz.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Monge&apos;s Circle Theorem</source>
        <translation>Satz von Monge</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Cannot export to “%1”: it is the open figure&apos;s own file.</source>
        <translation>Export nach „%1“ nicht möglich: Das ist die Datei der geöffneten Figur.</translation>
    </message>
    <message>
        <source>&amp;Make Random Circles</source>
        <translation>Zufällige Kreise &amp;erzeugen</translation>
    </message>
    <message>
        <source>Internal Tan&amp;gents</source>
        <translation>&amp;Innere Tangenten</translation>
    </message>
    <message>
        <source>&amp;Proof in Space</source>
        <translation>Beweis im &amp;Raum</translation>
    </message>
    <message>
        <source>&amp;Thick Lines</source>
        <translation>&amp;Dicke Linien</translation>
    </message>
    <message>
        <source>&amp;Menelaus</source>
        <translation>&amp;Menelaos</translation>
    </message>
    <message>
        <source>Cannot print to “%1”: it is the open figure&apos;s own file.</source>
        <translation>Drucken nach „%1“ nicht möglich: Das ist die Datei der geöffneten Figur.</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Zuletzt &amp;geöffnet</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation…</source>
        <translation>&amp;Animation exportieren…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>Druck&amp;vorschau…</translation>
    </message>
    <message>
        <source>%1 cannot be exported: choose a PNG, SVG, PDF, TikZ, GIF or WebP file.</source>
        <translation>%1 kann nicht exportiert werden: Wählen Sie eine PNG-, SVG-, PDF-, TikZ-, GIF- oder WebP-Datei.</translation>
    </message>
    <message>
        <source>The animation of the figure could not be made.</source>
        <translation>Die Animation der Figur konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <translation>%1 (in %2)</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>&amp;Fehlende Dateien entfernen</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Files</source>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <source>Zoom Size &amp;In</source>
        <translation>Größe &amp;vergrößern</translation>
    </message>
    <message>
        <source>Zoom Size &amp;Out</source>
        <translation>Größe ver&amp;kleinern</translation>
    </message>
    <message>
        <source>P&amp;resentation Mode</source>
        <translation>&amp;Präsentationsmodus</translation>
    </message>
    <message>
        <source>&amp;Zoom Plane In</source>
        <translation>Ebene vergr&amp;ößern</translation>
    </message>
    <message>
        <source>Zoom Plan&amp;e Out</source>
        <translation>&amp;Ebene verkleinern</translation>
    </message>
    <message>
        <source>&amp;Designed Plane</source>
        <translation>&amp;Ursprüngliche Ebene</translation>
    </message>
    <message>
        <source>&amp;Whole Figure</source>
        <translation>Gan&amp;ze Figur</translation>
    </message>
    <message>
        <source>&amp;Keep Whole Figure in View</source>
        <translation>Ganze Figur im Blick be&amp;halten</translation>
    </message>
    <message>
        <source>Pan t&amp;he Plane</source>
        <translation>Ebene ver&amp;schieben</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>Nach &amp;links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>Nach &amp;rechts</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Copy Figure &amp;as Shown</source>
        <translation>Figur wie &amp;gezeigt kopieren</translation>
    </message>
    <message>
        <source>The picture of the proof could not be made.</source>
        <translation>Das Bild des Beweises konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>&amp;Construction Steps</source>
        <translation>Konstruktions&amp;schritte</translation>
    </message>
    <message>
        <source>N&amp;ext Step</source>
        <translation>Nächs&amp;ter Schritt</translation>
    </message>
    <message>
        <source>P&amp;revious Step</source>
        <translation>Vorh&amp;eriger Schritt</translation>
    </message>
    <message>
        <source>C&amp;ircle…</source>
        <translation>Krei&amp;s…</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;Construction</source>
        <translation>Kons&amp;truktion</translation>
    </message>
</context>
<context>
    <name>TMenelausView</name>
    <message>
        <source>Menelaus: %1 = %2 as built (from the drawn whole-pixel points); exact %3 by Menelaus&apos; theorem</source>
        <translation>Menelaos: %1 = %2 gezeichnet (aus den Punkten in ganzen Pixeln); exakt %3 nach dem Satz des Menelaos</translation>
    </message>
    <message>
        <source>Menelaus: none as built (a meeting point is not drawn); exact %1 by Menelaus&apos; theorem</source>
        <translation>Menelaos: gezeichnet keines (ein Schnittpunkt ist nicht gezeichnet); exakt %1 nach dem Satz des Menelaos</translation>
    </message>
    <message>
        <source>Menelaus: circles %1 and %2 are the same size, so their meeting point lies at infinity.</source>
        <translation>Menelaos: Die Kreise %1 und %2 sind gleich groß, daher liegt ihr Schnittpunkt im Unendlichen.</translation>
    </message>
    <message>
        <source>Menelaus: the centres lie on one line, so there is no triangle.</source>
        <translation>Menelaos: Die Mittelpunkte liegen auf einer Geraden, daher gibt es kein Dreieck.</translation>
    </message>
    <message>
        <source>%1: %2 (exact %3 = −r%4 : r%5)</source>
        <translation>%1: %2 (exakt %3 = −r%4 : r%5)</translation>
    </message>
</context>
<context>
    <name>TProofWindow</name>
    <message>
        <source>(%1, %2)</source>
        <extracomment>A point of the drawing surface: its x and y, each with one decimal.</extracomment>
        <translation>(%1 | %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 und %3</translation>
    </message>
    <message>
        <source>Proof in Space — Monge&apos;s Circle Theorem</source>
        <translation>Beweis im Raum — Satz von Monge</translation>
    </message>
    <message>
        <source>No circles yet: make three in the main window, and each becomes the equator of a sphere.</source>
        <translation>Noch keine Kreise: Zeichnen Sie im Hauptfenster drei, und jeder wird zum Äquator einer Kugel.</translation>
    </message>
    <message>
        <source>One sphere: two more circles are needed for the planes that touch all three.</source>
        <translation>Eine Kugel: Für die Ebenen, die alle drei berühren, fehlen noch zwei Kreise.</translation>
    </message>
    <message>
        <source>Two spheres and the cone that touches both: one more circle is needed for the planes.</source>
        <translation>Zwei Kugeln und der Kegel, der beide berührt: Für die Ebenen fehlt noch ein Kreis.</translation>
    </message>
    <message>
        <source>Two spheres: one more circle is needed for the planes.</source>
        <translation>Zwei Kugeln: Für die Ebenen fehlt noch ein Kreis.</translation>
    </message>
    <message>
        <source>One upright plane touches all three spheres: it stands on the red line, which touches the circles.</source>
        <translation>Eine senkrechte Ebene berührt alle drei Kugeln: Sie steht auf der roten Linie, die die Kreise berührt.</translation>
    </message>
    <message>
        <source>Two planes touch all three spheres; they meet in the red line through %1.</source>
        <extracomment>%1 the exact meeting points, as &quot;(x, y) and (x, y)&quot;.</extracomment>
        <translation>Zwei Ebenen berühren alle drei Kugeln; sie schneiden sich in der roten Linie durch %1.</translation>
    </message>
    <message>
        <source>Proof in space: the circles as equators of spheres, the cones that touch them in pairs, and the planes that touch all three</source>
        <translation>Beweis im Raum: die Kreise als Äquatoren von Kugeln, die Kegel, die je zwei von ihnen berühren, und die Ebenen, die alle drei berühren</translation>
    </message>
    <message>
        <source>Each cone has its apex at a meeting point of tangents, marked in red beside the point the figure builds.</source>
        <translation>Jeder Kegel hat seine Spitze in einem Schnittpunkt von Tangenten, rot markiert neben dem Punkt, den die Figur konstruiert.</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to turn the view, the wheel to zoom, Home to go back.</source>
        <translation>Ziehen oder die Pfeiltasten drehen die Ansicht, das Mausrad zoomt, Pos1 führt zurück.</translation>
    </message>
    <message>
        <source>upright plane touching all three spheres</source>
        <translation>senkrechte Ebene, die alle drei Kugeln berührt</translation>
    </message>
    <message>
        <source>plane touching the spheres from above</source>
        <translation>Ebene, die die Kugeln von oben berührt</translation>
    </message>
    <message>
        <source>plane touching the spheres from below</source>
        <translation>Ebene, die die Kugeln von unten berührt</translation>
    </message>
    <message>
        <source>apex of a cone: the exact meeting point, and the point as built</source>
        <translation>Kegelspitze: der exakte Schnittpunkt und der konstruierte Punkt</translation>
    </message>
    <message>
        <source>the red line where the planes meet, and as built</source>
        <translation>die rote Linie, in der sich die Ebenen schneiden, und die konstruierte</translation>
    </message>
    <message>
        <source>the red line through the exact points, and as built</source>
        <translation>die rote Linie durch die exakten Punkte und die konstruierte</translation>
    </message>
    <message>
        <source>No proof in space: circle %1 lies inside circle %2, so the two have no external tangents, no cone and no meeting point, and the figure no red line.</source>
        <extracomment>%1 the inner circle&apos;s number, %2 the outer one&apos;s.</extracomment>
        <translation>Kein Beweis im Raum: Kreis %1 liegt innerhalb von Kreis %2, daher haben die beiden keine äußeren Tangenten, keinen Kegel und keinen Schnittpunkt, und die Figur hat keine rote Linie.</translation>
    </message>
    <message>
        <source>No proof in space: the three centres lie on one line, so the spheres fix no plane; the meeting points lie on that line, which is the red line.</source>
        <translation>Kein Beweis im Raum: Die drei Mittelpunkte liegen auf einer Geraden, daher legen die Kugeln keine Ebene fest; die Schnittpunkte liegen auf dieser Geraden, und sie ist die rote Linie.</translation>
    </message>
    <message>
        <source>No proof in space: the three circles are the same size, so each pair&apos;s tangents are parallel and meet at infinity; the planes that touch the spheres are parallel too, and the red line lies at infinity.</source>
        <translation>Kein Beweis im Raum: Die drei Kreise sind gleich groß, daher sind die Tangenten jedes Paars parallel und schneiden sich im Unendlichen; auch die Ebenen, die die Kugeln berühren, sind parallel, und die rote Linie liegt im Unendlichen.</translation>
    </message>
    <message>
        <source>Two planes touch all three spheres; they meet in the red line through %1, parallel to the tangents of circles %2 and %3, which are the same size and meet at infinity.</source>
        <extracomment>%1 the exact meeting points; %2 and %3 the numbers of the two circles of one size.</extracomment>
        <translation>Zwei Ebenen berühren alle drei Kugeln; sie schneiden sich in der roten Linie durch %1, parallel zu den Tangenten der Kreise %2 und %3, die gleich groß sind und sich im Unendlichen schneiden.</translation>
    </message>
    <message>
        <source>No plane touches all three spheres from one side, since the red line carried on cuts every circle.</source>
        <translation>Keine Ebene berührt alle drei Kugeln von derselben Seite, denn die verlängerte rote Linie schneidet jeden Kreis.</translation>
    </message>
    <message>
        <source>The plane through the tops of the three spheres meets the surface in the red line through %1: the line through two tops meets the surface where the pair&apos;s tangents meet.</source>
        <extracomment>%1 the exact meeting points, as &quot;(x, y), (x, y) and (x, y)&quot;.</extracomment>
        <translation>Die Ebene durch die Scheitel der drei Kugeln schneidet die Zeichenfläche in der roten Linie durch %1: Die Gerade durch zwei Scheitel trifft die Fläche dort, wo sich die Tangenten des Paars schneiden.</translation>
    </message>
    <message>
        <source>The plane through the tops of the three spheres meets the surface in the red line through %1: the line through two tops meets the surface where the pair&apos;s tangents meet. Circles %2 and %3 are the same size: the line through their tops, like their tangents, runs parallel to the red line and meets it at infinity.</source>
        <extracomment>%1 the exact meeting points; %2 and %3 the numbers of the two circles of one size.</extracomment>
        <translation>Die Ebene durch die Scheitel der drei Kugeln schneidet die Zeichenfläche in der roten Linie durch %1: Die Gerade durch zwei Scheitel trifft die Fläche dort, wo sich die Tangenten des Paars schneiden. Die Kreise %2 und %3 sind gleich groß: Die Gerade durch ihre Scheitel verläuft wie ihre Tangenten parallel zur roten Linie und trifft sie im Unendlichen.</translation>
    </message>
    <message>
        <source>plane through the tops of the three spheres</source>
        <translation>Ebene durch die Scheitel der drei Kugeln</translation>
    </message>
    <message>
        <source>where a plane touches a sphere</source>
        <translation>wo eine Ebene eine Kugel berührt</translation>
    </message>
    <message>
        <source>circle along which a cone touches a sphere</source>
        <translation>Kreis, längs dessen ein Kegel eine Kugel berührt</translation>
    </message>
    <message>
        <source>top of a sphere</source>
        <translation>Scheitel einer Kugel</translation>
    </message>
    <message>
        <source>line through two tops, down to the surface</source>
        <translation>Gerade durch zwei Scheitel, bis hinab zur Zeichenfläche</translation>
    </message>
    <message>
        <source>apex of a cone: the exact meeting point</source>
        <translation>Kegelspitze: der exakte Schnittpunkt</translation>
    </message>
    <message>
        <source>the exact meeting point</source>
        <translation>der exakte Schnittpunkt</translation>
    </message>
    <message>
        <source>the exact meeting point, and the point as built</source>
        <translation>der exakte Schnittpunkt und der konstruierte Punkt</translation>
    </message>
    <message>
        <source>the red line where the planes meet</source>
        <translation>die rote Linie, in der sich die Ebenen schneiden</translation>
    </message>
    <message>
        <source>the red line, where the plane through the tops meets the surface</source>
        <translation>die rote Linie, in der die Ebene durch die Scheitel die Zeichenfläche schneidet</translation>
    </message>
    <message>
        <source>the red line, where the plane through the tops meets the surface, and as built</source>
        <translation>die rote Linie, in der die Ebene durch die Scheitel die Zeichenfläche schneidet, und die konstruierte</translation>
    </message>
    <message>
        <source>the red line through the exact points</source>
        <translation>die rote Linie durch die exakten Punkte</translation>
    </message>
    <message>
        <source>Each cone has its apex at a meeting point of tangents, marked in red.</source>
        <translation>Jeder Kegel hat seine Spitze in einem Schnittpunkt von Tangenten, rot markiert.</translation>
    </message>
    <message>
        <source>Each line through two tops meets the surface at a meeting point of tangents, marked in red.</source>
        <translation>Jede Gerade durch zwei Scheitel trifft die Zeichenfläche in einem Schnittpunkt von Tangenten, rot markiert.</translation>
    </message>
    <message>
        <source>Proof:</source>
        <translation>Beweis:</translation>
    </message>
    <message>
        <source>Two touching planes</source>
        <translation>Zwei berührende Ebenen</translation>
    </message>
    <message>
        <source>Plane through the tops</source>
        <translation>Ebene durch die Scheitel</translation>
    </message>
    <message>
        <source>Export PNG &amp;1×…</source>
        <translation>PNG &amp;1× exportieren…</translation>
    </message>
    <message>
        <source>Export PNG &amp;2×…</source>
        <translation>PNG &amp;2× exportieren…</translation>
    </message>
    <message>
        <source>Export &amp;SVG…</source>
        <translation>&amp;SVG exportieren…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <extracomment>The proof step by step: %1 the step, %2 the last step, %3 what the step shows.</extracomment>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
    <message>
        <source>Each circle is the equator of a sphere that stands on the surface.</source>
        <translation>Jeder Kreis ist der Äquator einer Kugel, die auf der Zeichenfläche steht.</translation>
    </message>
    <message>
        <source>The cone that touches spheres %1 and %2 has its apex at %3, where the tangents of circles %1 and %2 meet: seen from there, one sphere is the other scaled.</source>
        <extracomment>%1 and %2 the circles, %3 their meeting point&apos;s name (S12).</extracomment>
        <translation>Der Kegel, der die Kugeln %1 und %2 berührt, hat seine Spitze in %3, wo sich die Tangenten der Kreise %1 und %2 schneiden: Von dort gesehen ist die eine Kugel ein maßstäbliches Abbild der anderen.</translation>
    </message>
    <message>
        <source>The line through the tops of spheres %1 and %2 comes down to the surface at %3, where the tangents of circles %1 and %2 meet: seen from there, one sphere is the other scaled.</source>
        <extracomment>%1 and %2 the circles, %3 their meeting point&apos;s name (S12).</extracomment>
        <translation>Die Gerade durch die Scheitel der Kugeln %1 und %2 trifft die Zeichenfläche in %3, wo sich die Tangenten der Kreise %1 und %2 schneiden: Von dort gesehen ist die eine Kugel ein maßstäbliches Abbild der anderen.</translation>
    </message>
    <message>
        <source>The same for the other pairs: their cones have their apexes at %1.</source>
        <extracomment>%1 the other meeting points&apos; names (&quot;S13 and S23&quot;).</extracomment>
        <translation>Dasselbe für die anderen Paare: Ihre Kegel haben ihre Spitzen in %1.</translation>
    </message>
    <message>
        <source>The same for the other pairs: the lines through their tops come down at %1.</source>
        <extracomment>%1 the other meeting points&apos; names (&quot;S13 and S23&quot;).</extracomment>
        <translation>Dasselbe für die anderen Paare: Die Geraden durch ihre Scheitel treffen die Fläche in %1.</translation>
    </message>
    <message>
        <source>A plane touches all three spheres from above, and its mirror image from below: each touches the three cones as well, so it holds their apexes.</source>
        <translation>Eine Ebene berührt alle drei Kugeln von oben, ihr Spiegelbild von unten: Jede berührt auch die drei Kegel und enthält daher ihre Spitzen.</translation>
    </message>
    <message>
        <source>One upright plane touches all three spheres: it touches the three cones as well, so it holds their apexes.</source>
        <translation>Eine senkrechte Ebene berührt alle drei Kugeln: Sie berührt auch die drei Kegel und enthält daher ihre Spitzen.</translation>
    </message>
    <message>
        <source>The plane through the three tops holds the three lines through two tops, and so the points where they come down.</source>
        <translation>Die Ebene durch die drei Scheitel enthält die drei Geraden durch je zwei Scheitel und damit die Punkte, in denen sie die Fläche treffen.</translation>
    </message>
    <message>
        <source>The two planes meet in a straight line that lies in the surface: the red line through %1.</source>
        <extracomment>%1 the exact meeting points, as &quot;(x, y), (x, y) and (x, y)&quot;.</extracomment>
        <translation>Die beiden Ebenen schneiden sich in einer Geraden, die in der Zeichenfläche liegt: die rote Linie durch %1.</translation>
    </message>
    <message>
        <source>The upright plane stands on the surface along a straight line: the red line through %1.</source>
        <extracomment>%1 the exact meeting points, as &quot;(x, y), (x, y) and (x, y)&quot;.</extracomment>
        <translation>Die senkrechte Ebene steht entlang einer Geraden auf der Zeichenfläche: die rote Linie durch %1.</translation>
    </message>
    <message>
        <source>The plane through the tops meets the surface in a straight line: the red line through %1.</source>
        <extracomment>%1 the exact meeting points, as &quot;(x, y), (x, y) and (x, y)&quot;.</extracomment>
        <translation>Die Ebene durch die Scheitel schneidet die Zeichenfläche in einer Geraden: die rote Linie durch %1.</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>Schrittweise</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Vorheriger Schritt</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Nächster Schritt</translation>
    </message>
</context>
<context>
    <name>TShortcutsDialog</name>
    <message>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A menu item: %1 the menu, %2 the item.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Drawing surface (click it or Tab to it)</source>
        <translation>Zeichenfläche (anklicken oder mit Tab hingehen)</translation>
    </message>
    <message>
        <source>Construction steps</source>
        <translation>Konstruktionsschritte</translation>
    </message>
    <message>
        <source>Proof in space</source>
        <translation>Beweis im Raum</translation>
    </message>
    <message>
        <source>Select that circle</source>
        <translation>Diesen Kreis auswählen</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Move the selected circle&apos;s centre by 1 pixel</source>
        <translation>Den Mittelpunkt des ausgewählten Kreises um 1 Pixel verschieben</translation>
    </message>
    <message>
        <source>Shift+arrow keys</source>
        <translation>Umschalt+Pfeiltasten</translation>
    </message>
    <message>
        <source>Move the selected circle&apos;s centre by 10 pixels</source>
        <translation>Den Mittelpunkt des ausgewählten Kreises um 10 Pixel verschieben</translation>
    </message>
    <message>
        <source>Grow or shrink the selected circle by 1 pixel</source>
        <translation>Den ausgewählten Kreis um 1 Pixel vergrößern oder verkleinern</translation>
    </message>
    <message>
        <source>Grow or shrink the selected circle by 10 pixels</source>
        <translation>Den ausgewählten Kreis um 10 Pixel vergrößern oder verkleinern</translation>
    </message>
    <message>
        <source>Add the next circle</source>
        <translation>Den nächsten Kreis hinzufügen</translation>
    </message>
    <message>
        <source>Type in the selected circle&apos;s centre and radius</source>
        <translation>Mittelpunkt und Radius des ausgewählten Kreises eingeben</translation>
    </message>
    <message>
        <source>Clear the selection; with none, leave the construction steps, then Full Screen</source>
        <translation>Die Auswahl aufheben; ohne Auswahl die Konstruktionsschritte verlassen, dann das Vollbild</translation>
    </message>
    <message>
        <source>The next or the previous step, while no circle is selected</source>
        <translation>Der nächste oder der vorherige Schritt, solange kein Kreis ausgewählt ist</translation>
    </message>
    <message>
        <source>Arrow keys, Shift+arrow keys</source>
        <translation>Pfeiltasten, Umschalt+Pfeiltasten</translation>
    </message>
    <message>
        <source>Turn the view a little, or more</source>
        <translation>Die Ansicht ein wenig oder stärker drehen</translation>
    </message>
    <message>
        <source>Zoom in or out</source>
        <translation>Vergrößern oder verkleinern</translation>
    </message>
    <message>
        <source>The view from in front again</source>
        <translation>Wieder die Ansicht von vorn</translation>
    </message>
    <message>
        <source>The proof step by step, or whole</source>
        <translation>Der Beweis schrittweise oder als Ganzes</translation>
    </message>
    <message>
        <source>The next step</source>
        <translation>Der nächste Schritt</translation>
    </message>
    <message>
        <source>The previous step</source>
        <translation>Der vorherige Schritt</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Was sie tun</translation>
    </message>
</context>
<context>
    <name>TStartupMessages</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); start the program from a desktop session, or without a screen on a virtual display: xvfb-run monge-circles.</source>
        <translation>kein Display gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); starten Sie das Programm aus einer Desktop-Sitzung oder ohne Bildschirm auf einem virtuellen Display: xvfb-run monge-circles.</translation>
    </message>
    <message>
        <source>this is a Wayland session and Qt&apos;s Wayland platform plugin is not installed: install the package qt6-wayland, or run the program with QT_QPA_PLATFORM=xcb.</source>
        <translation>dies ist eine Wayland-Sitzung, und das Wayland-Plattform-Plugin von Qt ist nicht installiert: installieren Sie das Paket qt6-wayland oder starten Sie das Programm mit QT_QPA_PLATFORM=xcb.</translation>
    </message>
    <message>
        <source>there is no display platform “%1” (set by QT_QPA_PLATFORM or -platform); the installed ones are: %2; unset QT_QPA_PLATFORM or choose one of them.</source>
        <translation>es gibt keine Anzeigeplattform „%1“ (gesetzt durch QT_QPA_PLATFORM oder -platform); installiert sind: %2; entfernen Sie QT_QPA_PLATFORM oder wählen Sie eine davon.</translation>
    </message>
    <message>
        <source>cannot open the X display “%1” (DISPLAY); start the program from a desktop session, or without a screen on a virtual display: xvfb-run monge-circles.</source>
        <translation>das X-Display „%1“ (DISPLAY) kann nicht geöffnet werden; starten Sie das Programm aus einer Desktop-Sitzung oder ohne Bildschirm auf einem virtuellen Display: xvfb-run monge-circles.</translation>
    </message>
    <message>
        <source>no display platform could be started (%1).</source>
        <translation>es konnte keine Anzeigeplattform gestartet werden (%1).</translation>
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
        <translation>Die Zeichenfläche als %1 exportieren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>The link to this figure is copied.</source>
        <translation>Der Link zu dieser Figur ist kopiert.</translation>
    </message>
    <message>
        <source>The link could not be copied; the address bar holds it.</source>
        <translation>Der Link ließ sich nicht kopieren; er steht in der Adressleiste.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The figure in this link could not be read, so the surface starts empty: %1.</source>
        <translation>Die Figur in diesem Link ließ sich nicht lesen, daher beginnt die Zeichenfläche leer: %1.</translation>
    </message>
    <message>
        <source>circle %1 is not written as %1=x,y,r in whole numbers</source>
        <translation>Kreis %1 ist nicht als %1=x,y,r in ganzen Zahlen geschrieben</translation>
    </message>
    <message>
        <source>the circles are not numbered 1, 2, 3 in order</source>
        <translation>die Kreise sind nicht der Reihe nach mit 1, 2, 3 nummeriert</translation>
    </message>
    <message>
        <source>it has more than 3 circles</source>
        <translation>er enthält mehr als 3 Kreise</translation>
    </message>
    <message>
        <source>circle %1 lies outside the range -1,000,000 to 1,000,000</source>
        <translation>Kreis %1 liegt außerhalb des Bereichs von -1.000.000 bis 1.000.000</translation>
    </message>
    <message>
        <source>the radius of circle %1 lies outside the range 4 to 2,828,427</source>
        <translation>der Radius von Kreis %1 liegt außerhalb des Bereichs von 4 bis 2.828.427</translation>
    </message>
    <message>
        <source>Opened “%1”.</source>
        <translation>„%1“ geöffnet.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>No circles yet: make three on the drawing surface, and each becomes the equator of a sphere.</source>
        <translation>Noch keine Kreise: Zeichnen Sie auf der Zeichenfläche drei, und jeder wird zum Äquator einer Kugel.</translation>
    </message>
    <message>
        <source>TikZ</source>
        <translation>TikZ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The link&apos;s “%1” part was left out: %2.</source>
        <translation>Der Teil „%1“ des Links wurde weggelassen: %2.</translation>
    </message>
    <message>
        <source>it names a view the page does not have</source>
        <translation>er nennt eine Ansicht, die die Seite nicht hat</translation>
    </message>
    <message>
        <source>it is not a whole number</source>
        <translation>er ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>the steps go from 1 to 9</source>
        <translation>die Schritte gehen von 1 bis 9</translation>
    </message>
    <message>
        <source>the page does not know it</source>
        <translation>die Seite kennt ihn nicht</translation>
    </message>
    <message>
        <source>The link to this figure is copied, but it opens only on this computer: the page was opened from a file. Put the page on a web server for a link that works elsewhere.</source>
        <translation>Der Link zu dieser Figur ist kopiert, öffnet sich aber nur auf diesem Computer: Die Seite wurde aus einer Datei geöffnet. Legen Sie die Seite auf einen Webserver, damit der Link auch anderswo funktioniert.</translation>
    </message>
    <message>
        <source>There is nothing to animate yet: make circles first.</source>
        <translation>Noch gibt es nichts zu animieren: Erzeugen Sie zuerst Kreise.</translation>
    </message>
    <message>
        <source>The figure in this link could not be read, so the figure stays as it was: %1.</source>
        <translation>Die Figur in diesem Link ließ sich nicht lesen, daher bleibt die Figur, wie sie war: %1.</translation>
    </message>
</context>
</TS>
