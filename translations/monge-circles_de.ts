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
    <message>
        <source>Could not save “%1”: the folder “%2” does not exist.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Der Ordner „%2“ existiert nicht.</translation>
    </message>
    <message>
        <source>Could not save “%1”: you do not have permission to write there.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Sie haben dort keine Schreibberechtigung.</translation>
    </message>
    <message>
        <source>Could not save “%1”: the disk can only be read.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Could not save “%1”: the disk is full.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Could not save “%1”: the file is larger than this disk or account allows.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Die Datei ist größer, als dieser Datenträger oder dieses Konto erlaubt.</translation>
    </message>
    <message>
        <source>Could not save “%1”: it is a folder.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>Could not save “%1”.</source>
        <translation>„%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Could not save “%1”: the figure could not be drawn.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Die Figur konnte nicht gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Shows Monge&apos;s circle theorem: the external tangents of each pair of three circles meet in a point, and the three points lie on one line.

Exit status: 0 done; 1 wrong usage, or no display to open a window on; 2 FILE is missing or not a valid figure; 3 OUT cannot be written.</source>
        <translation>Zeigt den Satz von Monge: Die äußeren Tangenten je zweier von drei Kreisen schneiden sich in einem Punkt, und die drei Punkte liegen auf einer Geraden.

Exit-Status: 0 erledigt; 1 falscher Aufruf oder kein Display, auf dem sich ein Fenster öffnen lässt; 2 DATEI fehlt oder ist keine gültige Figur; 3 AUSGABE kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Write OUT (.png, .svg or .pdf) from FILE or from --random and exit, without a window.</source>
        <translation>Schreibt AUSGABE (.png, .svg oder .pdf) aus DATEI oder aus --random und beendet sich, ohne ein Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>AUSGABE</translation>
    </message>
    <message>
        <source>Pixels per surface pixel of a PNG export, 1 to 4 (default 1).</source>
        <translation>Pixel pro Pixel der Zeichenfläche bei einem PNG-Export, 1 bis 4 (Standard: 1).</translation>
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
        <source>Seed of --random: the same seed gives the same figure.</source>
        <translation>Startwert für --random: Derselbe Startwert ergibt dieselbe Figur.</translation>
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
        <source>--seed goes with --random</source>
        <translation>--seed gilt nur zusammen mit --random</translation>
    </message>
    <message>
        <source>--seed must be a whole number from 0 to 4294967295, not &quot;%1&quot;</source>
        <translation>--seed muss eine ganze Zahl von 0 bis 4294967295 sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--scale goes with --export to a PNG file</source>
        <translation>--scale gilt nur zusammen mit --export in eine PNG-Datei</translation>
    </message>
    <message>
        <source>cannot export to &quot;%1&quot;: its name must end in .png, .svg or .pdf</source>
        <translation>Export nach &quot;%1&quot; nicht möglich: Der Name muss auf .png, .svg oder .pdf enden</translation>
    </message>
    <message>
        <source>--export needs a FILE or --random to export</source>
        <translation>--export braucht zum Exportieren eine DATEI oder --random</translation>
    </message>
    <message>
        <source>--scale is for PNG files; SVG and PDF are drawn as vectors</source>
        <translation>--scale gilt nur für PNG-Dateien; SVG und PDF werden als Vektorgrafik gezeichnet</translation>
    </message>
    <message>
        <source>--scale must be a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>--scale muss eine ganze Zahl von %1 bis %2 sein, nicht &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 could not be drawn</source>
        <translation>%1 konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>%1 (see monge-circles --help)</source>
        <translation>%1 (siehe monge-circles --help)</translation>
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
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size (*.png)</source>
        <translation>PNG-Bild in doppelter Größe (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Export Figure</source>
        <translation>Figur exportieren</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>The figure %1 has changed. Save the changes?</source>
        <translation>Die Figur %1 wurde geändert. Sollen die Änderungen gespeichert werden?</translation>
    </message>
    <message>
        <source>Print Figure</source>
        <translation>Figur drucken</translation>
    </message>
    <message>
        <source>The figure could not be printed on %1.</source>
        <translation>Die Figur konnte nicht auf %1 gedruckt werden.</translation>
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
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>%1 is too large to be a figure file (%2 bytes; at most 1 MiB).</source>
        <translation>%1 ist zu groß für eine Figurdatei (%2 Bytes; höchstens 1 MiB).</translation>
    </message>
    <message>
        <source>%1 is not a figure file: %2.</source>
        <translation>%1 ist keine Figurdatei: %2.</translation>
    </message>
    <message>
        <source>%1 is not a valid figure file: %2.</source>
        <translation>%1 ist keine gültige Figurdatei: %2.</translation>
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
        <source>it holds a list, not an object with &quot;format&quot;, &quot;version&quot; and &quot;circles&quot;</source>
        <translation>sie enthält eine Liste, kein Objekt mit &quot;format&quot;, &quot;version&quot; und &quot;circles&quot;</translation>
    </message>
    <message>
        <source>it has no &quot;format&quot;: &quot;%1&quot;</source>
        <translation>ihr fehlt &quot;format&quot;: &quot;%1&quot;</translation>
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
        <source>&quot;version&quot; must be a whole number, not %1</source>
        <translation>&quot;version&quot; muss eine ganze Zahl sein, nicht %1</translation>
    </message>
    <message>
        <source>%1 was made by a newer version of this program (version %2); this version opens version %3 only.</source>
        <translation>%1 wurde von einer neueren Version dieses Programms erstellt (Version %2); diese Version öffnet nur Version %3.</translation>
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
        <source>circle %1: &quot;%2&quot; must be a whole number, not %3</source>
        <translation>Kreis %1: &quot;%2&quot; muss eine ganze Zahl sein, nicht %3</translation>
    </message>
    <message>
        <source>circle %1: &quot;%2&quot; is %3, outside the range %4</source>
        <translation>Kreis %1: &quot;%2&quot; ist %3, außerhalb des Bereichs %4</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a figure file.</source>
        <translation>%1 ist ein Ordner, keine Figurdatei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>the figure has %1 circles</source>
        <translation>die Figur hat %1 Kreise</translation>
    </message>
    <message>
        <source>The figure cannot be saved: no file name was given.</source>
        <translation>Die Figur kann nicht gespeichert werden: Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2.</source>
        <translation>%1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>there is no permission to write in the folder %1</source>
        <translation>im Ordner %1 fehlt die Schreibberechtigung</translation>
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
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>New Circle</source>
        <translation>Neuer Kreis</translation>
    </message>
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
        <translation>Gegeben seien drei verschieden große Kreise, von denen keiner ganz in einem anderen liegt. Dann schneiden sich die äußeren gemeinsamen Tangenten jedes Kreispaares in einem Punkt, und die drei Punkte liegen auf einer Geraden.

Zur Veranschaulichung gibt es zwei Wege, die Kreise zu erzeugen:

1. Klicken Sie unten auf „Zufällige Kreise erzeugen“ oder
2. klicken Sie im Feld links auf einen Punkt außerhalb der vorhandenen Kreise und ziehen Sie, um den Radius des Kreises festzulegen.

Die Tangenten jedes Kreispaares werden automatisch gezeichnet. Sind alle drei Kreise festgelegt, werden die Tangentenpaare verlängert und ihre Schnittpunkte verbunden (die rote Linie).

Ziehen Sie den Mittelpunkt eines Kreises, um ihn zu verschieben, oder seinen Umfang, um seine Größe zu ändern.</translation>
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
        <translation>Zufällige Kreise erzeugen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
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
        <source>No red line: circles %1 and %2 are the same size.</source>
        <translation>Keine rote Linie: Die Kreise %1 und %2 sind gleich groß.</translation>
    </message>
    <message>
        <source>No red line: circle %1 lies inside circle %2.</source>
        <translation>Keine rote Linie: Kreis %1 liegt in Kreis %2.</translation>
    </message>
    <message>
        <source>No red line: the tangents of circles %1 and %2 do not meet.</source>
        <translation>Keine rote Linie: Die Tangenten der Kreise %1 und %2 schneiden sich nicht.</translation>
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
        <source>Make Random &amp;Circles</source>
        <translation>Zufällige Kreise &amp;erzeugen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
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
        <source>&amp;Internal Tangents</source>
        <translation>&amp;Innere Tangenten</translation>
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
        <source>%1 cannot be exported: choose a PNG, SVG or PDF file.</source>
        <translation>%1 kann nicht exportiert werden: Wählen Sie eine PNG-, SVG- oder PDF-Datei.</translation>
    </message>
    <message>
        <source>&amp;Thick Lines</source>
        <translation>&amp;Dicke Linien</translation>
    </message>
</context>
<context>
    <name>TStartupMessages</name>
    <message>
        <source>this is a Wayland session and Qt&apos;s Wayland platform plugin is not installed: install the package qt6-wayland, or run the program with QT_QPA_PLATFORM=xcb</source>
        <translation>dies ist eine Wayland-Sitzung, und das Wayland-Plattform-Plugin von Qt ist nicht installiert: Installieren Sie das Paket qt6-wayland oder starten Sie das Programm mit QT_QPA_PLATFORM=xcb</translation>
    </message>
    <message>
        <source>there is no display platform &quot;%1&quot; (set by QT_QPA_PLATFORM or -platform); the installed ones are: %2; unset QT_QPA_PLATFORM or choose one of them</source>
        <translation>es gibt keine Anzeigeplattform &quot;%1&quot; (gesetzt durch QT_QPA_PLATFORM oder -platform); installiert sind: %2; entfernen Sie QT_QPA_PLATFORM oder wählen Sie eine davon</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot; (DISPLAY); start the program from a desktop session, or without a screen on a virtual display: xvfb-run monge-circles</source>
        <translation>das X-Display &quot;%1&quot; (DISPLAY) kann nicht geöffnet werden; starten Sie das Programm aus einer Desktop-Sitzung oder ohne Bildschirm auf einem virtuellen Display: xvfb-run monge-circles</translation>
    </message>
    <message>
        <source>no display platform could be started (%1)</source>
        <translation>es konnte keine Anzeigeplattform gestartet werden (%1)</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); start the program from a desktop session, or without a screen on a virtual display: xvfb-run monge-circles</source>
        <translation>kein Display gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); starten Sie das Programm aus einer Desktop-Sitzung oder ohne Bildschirm auf einem virtuellen Display: xvfb-run monge-circles</translation>
    </message>
</context>
</TS>
