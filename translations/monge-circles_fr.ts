<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>FigureExport</name>
    <message>
        <source>Monge&apos;s Circle Theorem</source>
        <translation>Théorème de Monge</translation>
    </message>
    <message>
        <source>The external tangents of each pair of circles meet in a point, and the three points lie on one line.</source>
        <translation>Les tangentes extérieures de chaque paire de cercles se coupent en un point, et les trois points sont alignés.</translation>
    </message>
</context>
<context>
    <name>TCircleDialog</name>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Circle %1</source>
        <translation>Cercle %1</translation>
    </message>
    <message>
        <source>&amp;Circle:</source>
        <translation>&amp;Cercle&#xa0;:</translation>
    </message>
    <message>
        <source>Centre &amp;x:</source>
        <translation>Centre &amp;x&#xa0;:</translation>
    </message>
    <message>
        <source>Centre &amp;y:</source>
        <translation>Centre &amp;y&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Radius:</source>
        <translation>&amp;Rayon&#xa0;:</translation>
    </message>
    <message>
        <source>The centre&apos;s x</source>
        <translation>L’abscisse x du centre</translation>
    </message>
    <message>
        <source>The centre&apos;s y</source>
        <translation>L’ordonnée y du centre</translation>
    </message>
    <message>
        <source>The radius</source>
        <translation>Le rayon</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <extracomment>%1 the field (&quot;The radius&quot;), %2 and %3 the ends of its range.</extracomment>
        <translation>%1 doit être un nombre entier de %2 à %3.</translation>
    </message>
    <message>
        <source>%1 must lie from %2 to %3.</source>
        <extracomment>%1 the field (&quot;The radius&quot;), %2 and %3 the ends of its range.</extracomment>
        <translation>%1 doit être compris entre %2 et %3.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>OUT</source>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Start from a random figure instead of FILE.</source>
        <translation>Part d’une figure aléatoire au lieu de FICHIER.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>A figure file (.monge) to open.</source>
        <translation>Un fichier de figure (.monge) à ouvrir.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <source>one FILE at most, not %1</source>
        <translation>un FICHIER au plus, et non %1</translation>
    </message>
    <message>
        <source>give FILE or --random, not both</source>
        <translation>donnez FICHIER ou --random, pas les deux</translation>
    </message>
    <message>
        <source>--export needs a FILE or --random to export</source>
        <translation>--export demande un FICHIER ou --random à exporter</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 n’accepte pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>--seed must be a whole number from 0 to 4294967295, not “%1”</source>
        <translation>--seed doit être un nombre entier de 0 à 4294967295, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot write “%1”: the figure could not be drawn.</source>
        <translation>impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: la figure n’a pas pu être dessinée.</translation>
    </message>
    <message>
        <source>%1 (see monge-circles --help).</source>
        <translation>%1 (voir monge-circles --help).</translation>
    </message>
    <message>
        <source>--%1 may be given only once</source>
        <translation>--%1 ne peut être donné qu’une seule fois</translation>
    </message>
    <message>
        <source>FILE is an empty name</source>
        <translation>FICHIER est un nom vide</translation>
    </message>
    <message>
        <source>cannot open “%1”: the file name is not valid UTF-8.</source>
        <translation>impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: le nom du fichier n’est pas de l’UTF-8 valide.</translation>
    </message>
    <message>
        <source>cannot write “%1”: the file name is not valid UTF-8.</source>
        <translation>impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: le nom du fichier n’est pas de l’UTF-8 valide.</translation>
    </message>
    <message>
        <source>cannot write “%1”: it is the figure being read.</source>
        <translation>impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: c’est la figure en cours de lecture.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LISTE</translation>
    </message>
    <message>
        <source>--views goes with --export; the window has the View menu</source>
        <translation>--views va avec --export&#xa0;; la fenêtre a le menu Affichage</translation>
    </message>
    <message>
        <source>NAME[:OPTIONS]</source>
        <translation>NOM[:OPTIONS]</translation>
    </message>
    <message>
        <source>The window system&apos;s plugin to show the window with (xcb, wayland, offscreen and the like), with its options.</source>
        <translation>Le module du système de fenêtres qui affiche la fenêtre (xcb, wayland, offscreen, etc.), avec ses options.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>The folder that holds the window system&apos;s plugins.</source>
        <translation>Le dossier qui contient les modules du système de fenêtres.</translation>
    </message>
    <message>
        <source>THEME</source>
        <translation>THÈME</translation>
    </message>
    <message>
        <source>The desktop&apos;s theme of dialogs and icons to use.</source>
        <translation>Le thème de l’environnement de bureau pour les boîtes de dialogue et les icônes.</translation>
    </message>
    <message>
        <source>PLUGIN</source>
        <translation>MODULE</translation>
    </message>
    <message>
        <source>A further plugin of input devices to load.</source>
        <translation>Un module supplémentaire de périphériques d’entrée à charger.</translation>
    </message>
    <message>
        <source>GEOMETRY</source>
        <translation>GÉOMÉTRIE</translation>
    </message>
    <message>
        <source>The window&apos;s size and place, as WIDTHxHEIGHT+LEFT+TOP (937x655+50+50).</source>
        <translation>La taille et la position de la fenêtre, sous la forme LARGEURxHAUTEUR+GAUCHE+HAUT (937x655+50+50).</translation>
    </message>
    <message>
        <source>ICON</source>
        <translation>ICÔNE</translation>
    </message>
    <message>
        <source>The window&apos;s icon, an image file.</source>
        <translation>L’icône de la fenêtre, un fichier image.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITRE</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>Le titre de la fenêtre.</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>SESSION</translation>
    </message>
    <message>
        <source>The desktop&apos;s session the window is restored from.</source>
        <translation>La session de l’environnement de bureau d’où la fenêtre est restaurée.</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>STYLE</translation>
    </message>
    <message>
        <source>The look of the controls (Fusion, Windows and the like).</source>
        <translation>L’apparence des contrôles (Fusion, Windows, etc.).</translation>
    </message>
    <message>
        <source>A style sheet of the controls.</source>
        <translation>Une feuille de style des contrôles.</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>AFFICHAGE</translation>
    </message>
    <message>
        <source>The X11 display to open the window on.</source>
        <translation>L’affichage X11 où ouvrir la fenêtre.</translation>
    </message>
    <message>
        <source>On X11, the same as -qwindowgeometry.</source>
        <translation>Sous X11, identique à -qwindowgeometry.</translation>
    </message>
    <message>
        <source>Lays the window out from right to left.</source>
        <translation>Dispose la fenêtre de droite à gauche.</translation>
    </message>
    <message>
        <source>On X11, never grabs the mouse and the keyboard (for debugging).</source>
        <translation>Sous X11, ne capture jamais la souris ni le clavier (pour le débogage).</translation>
    </message>
    <message>
        <source>On X11, grabs them even under a debugger.</source>
        <translation>Sous X11, les capture même sous un débogueur.</translation>
    </message>
    <message>
        <source>On X11, waits for the display&apos;s answer to each request (for debugging).</source>
        <translation>Sous X11, attend la réponse de l’affichage à chaque requête (pour le débogage).</translation>
    </message>
    <message>
        <source>Prints how many controls were made, at the end.</source>
        <translation>Affiche à la fin combien de contrôles ont été créés.</translation>
    </message>
    <message>
        <source>Shows Monge&apos;s circle theorem: the external tangents of each pair of three circles meet in a point, and the three points lie on one line.

Exit status: 0 done; 1 wrong usage (an unknown or repeated option, a missing or bad value, two FILEs), or no display to open a window on; 2 FILE is missing or not a valid figure, or its name is not valid UTF-8; 3 OUT cannot be written, is FILE itself, or its name is not valid UTF-8.</source>
        <translation>Illustre le théorème de Monge&#xa0;: les tangentes extérieures de chaque paire parmi trois cercles se coupent en un point, et les trois points sont alignés.

Code de retour&#xa0;: 0 terminé&#xa0;; 1 utilisation incorrecte (option inconnue ou répétée, valeur absente ou incorrecte, deux FICHIERs), ou aucun affichage où ouvrir une fenêtre&#xa0;; 2 FICHIER est absent, n’est pas une figure valide, ou son nom n’est pas de l’UTF-8 valide&#xa0;; 3 SORTIE ne peut pas être écrit, est FICHIER lui-même, ou son nom n’est pas de l’UTF-8 valide.</translation>
    </message>
    <message>
        <source>Pixels per surface pixel of a PNG, 1 to 4, or of an animation, 1 or 2 (default 1).</source>
        <translation>Pixels par pixel de la surface d’un PNG, de 1 à 4, ou d’une animation, 1 ou 2 (par défaut 1).</translation>
    </message>
    <message>
        <source>Seed of --random and of the animation&apos;s drift (default 1 for a FILE): the same seed gives the same figure and the same drift.</source>
        <translation>Graine de --random et de la dérive de l’animation (par défaut 1 pour un FICHIER)&#xa0;: la même graine donne la même figure et la même dérive.</translation>
    </message>
    <message>
        <source>The surface&apos;s black edge in the export: designed (top and left, the default), full (all four sides) or none.</source>
        <translation>Le bord noir de la surface dans l’export&#xa0;: designed (en haut et à gauche, par défaut), full (les quatre côtés) ou none.</translation>
    </message>
    <message>
        <source>EDGE</source>
        <translation>BORD</translation>
    </message>
    <message>
        <source>Length of the animation&apos;s loop in seconds, 1 to 60 (default 6).</source>
        <translation>Durée de la boucle de l’animation en secondes, de 1 à 60 (par défaut 6).</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Frames per second of the animation: 10, 20, 25 or 50 for a GIF, 1 to 60 for a WebP (default 25).</source>
        <translation>Images par seconde de l’animation&#xa0;: 10, 20, 25 ou 50 pour un GIF, de 1 à 60 pour un WebP (par défaut 25).</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>--seed goes with --random or with --export to a GIF or WebP file</source>
        <translation>--seed va avec --random ou avec --export vers un fichier GIF ou WebP</translation>
    </message>
    <message>
        <source>--scale is for PNG, GIF and WebP files; SVG, PDF and TikZ are drawn as vectors</source>
        <translation>--scale est pour les fichiers PNG, GIF et WebP&#xa0;; SVG, PDF et TikZ sont dessinés en vecteurs</translation>
    </message>
    <message>
        <source>--border must be designed, full or none, not “%1”</source>
        <translation>--border doit être designed, full ou none, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 goes with --export to a GIF or WebP file</source>
        <translation>--%1 va avec --export vers un fichier GIF ou WebP</translation>
    </message>
    <message>
        <source>--fps of a GIF must be 10, 20, 25 or 50, whose frames last whole hundredths of a second, not “%1”</source>
        <translation>--fps d’un GIF doit être 10, 20, 25 ou 50, dont les images durent des centièmes de seconde entiers, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 goes with --export; the window has the Export dialog</source>
        <translation>--%1 va avec --export&#xa0;; la fenêtre a la boîte de dialogue Exporter</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3, not “%4”</source>
        <translation>--%1 doit être un nombre entier de %2 à %3, et non «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>Write OUT from FILE or from --random and exit, without a window: a picture (.png, .svg, .pdf, a TikZ picture .tikz or a LaTeX page .tex), the animation (.gif or .webp) or the figure file (.monge).</source>
        <translation>Écrire SORTIE à partir de FICHIER ou de --random puis quitter, sans fenêtre&#xa0;: une image (.png, .svg, .pdf, une image TikZ .tikz ou une page LaTeX .tex), l’animation (.gif ou .webp) ou le fichier de figure (.monge).</translation>
    </message>
    <message>
        <source>cannot write “%1”: its name must end in .png, .svg, .pdf, .tikz, .tex, .gif, .webp or .monge</source>
        <translation>impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: son nom doit finir par .png, .svg, .pdf, .tikz, .tex, .gif, .webp ou .monge</translation>
    </message>
    <message>
        <source>The part of the plane the export shows: designed (the designed surface, the default), whole (the whole figure, every meeting point with it) or file (the view FILE keeps).</source>
        <translation>La partie du plan que montre l’export&#xa0;: designed (la surface d’origine, par défaut), whole (la figure entière, avec chaque point de rencontre) ou file (la vue que garde le FICHIER).</translation>
    </message>
    <message>
        <source>FRAME</source>
        <translation>CADRE</translation>
    </message>
    <message>
        <source>--frame must be designed, whole or file, not “%1”</source>
        <translation>--frame doit être designed, whole ou file, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--frame file needs a FILE; --random has no file</source>
        <translation>--frame file demande un FICHIER&#xa0;; --random n’a pas de fichier</translation>
    </message>
    <message>
        <source>Views the export shows, separated by commas: internal, axes, labels, straightness, menelaus, thick, construction, or all (all but construction); without it, those FILE&apos;s lesson keeps.</source>
        <translation>Vues que montre l’export, séparées par des virgules&#xa0;: internal, axes, labels, straightness, menelaus, thick, construction, ou all (toutes sauf construction)&#xa0;; sans elle, celles que garde la leçon de FILE.</translation>
    </message>
    <message>
        <source>The construction step the export shows, 1 to 9; it shows the construction steps.</source>
        <translation>L’étape de construction que montre l’export, de 1 à 9&#xa0;; il montre les étapes de construction.</translation>
    </message>
    <message>
        <source>--border and --frame are for pictures; a figure file holds the circles and their lesson</source>
        <translation>--border et --frame sont pour les images&#xa0;; un fichier de figure contient les cercles et leur leçon</translation>
    </message>
    <message>
        <source>unknown view in “%1”: the views are internal, axes, labels, straightness, menelaus, thick and construction, or all</source>
        <translation>vue inconnue dans «&#xa0;%1&#xa0;»&#xa0;: les vues sont internal, axes, labels, straightness, menelaus, thick et construction, ou all</translation>
    </message>
</context>
<context>
    <name>TConstructionSteps</name>
    <message>
        <source>(%1,&#xa0;%2)</source>
        <extracomment>A point of the construction: %1 its x, %2 its y (a no-break space keeps it on one line).</extracomment>
        <translation>(%1&#xa0;;&#xa0;%2)</translation>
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
        <translation>pas de %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>The caption on the surface: %1 the step&apos;s number, %2 what it does.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <extracomment>What a screen reader hears: %1 the step&apos;s number, %2 the last step, %3 what it does.</extracomment>
        <translation>Étape %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>No circles yet: draw one to begin the construction.</source>
        <translation>Pas encore de cercle&#xa0;: tracez-en un pour commencer la construction.</translation>
    </message>
    <message>
        <source>Circle 1 and its centre C1: a second circle starts the construction.</source>
        <translation>Le cercle 1 et son centre C1&#xa0;: un deuxième cercle commence la construction.</translation>
    </message>
    <message>
        <source>Circles 1 and 2 and their centres C1 and C2: the steps build their external tangents.</source>
        <translation>Les cercles 1 et 2 et leurs centres C1 et C2&#xa0;: les étapes construisent leurs tangentes extérieures.</translation>
    </message>
    <message>
        <source>Circles 1, 2 and 3 and their centres C1, C2 and C3: the steps build the tangents of circles %1 and %2 first.</source>
        <extracomment>%1 and %2 the circles whose tangents are built step by step.</extracomment>
        <translation>Les cercles 1, 2 et 3 et leurs centres C1, C2 et C3&#xa0;: les étapes construisent d’abord les tangentes des cercles %1 et %2.</translation>
    </message>
    <message>
        <source>Shrink circle %1 by the radius of circle %2: centre %3, radius %4.</source>
        <extracomment>%1 the larger circle, %2 the smaller; %3 the centre, %4 the radius of the reduced circle.</extracomment>
        <translation>Réduisez le cercle %1 du rayon du cercle %2&#xa0;: centre %3, rayon %4.</translation>
    </message>
    <message>
        <source>Shrink circle %1 by the radius of circle %2: of equal radii only its centre %3 is left.</source>
        <extracomment>%1 the larger circle, %2 the smaller; %3 the centre left.</extracomment>
        <translation>Réduisez le cercle %1 du rayon du cercle %2&#xa0;: à rayons égaux, il ne reste que son centre %3.</translation>
    </message>
    <message>
        <source>Circles %1 and %2 are one and the same circle: they have no external tangents.</source>
        <extracomment>%1 and %2 the two circles.</extracomment>
        <translation>Les cercles %1 et %2 sont un seul et même cercle&#xa0;: ils n’ont pas de tangentes extérieures.</translation>
    </message>
    <message>
        <source>The Thales circle on the segment from %1 to %2: centre %3 from %4, radius %5, half of %6.</source>
        <extracomment>%1 and %2 the centres (C1, C2, …); %3 the Thales circle&apos;s centre in whole pixels, %4 the exact midpoint, %5 its radius, %6 the rounded distance between the centres.</extracomment>
        <translation>Le cercle de Thalès sur le segment de %1 à %2&#xa0;: centre %3 à partir de %4, rayon %5, la moitié de %6.</translation>
    </message>
    <message>
        <source>The Thales circle on the segment from %1 to %2: centre %3, radius %4, half of %5.</source>
        <extracomment>%1 and %2 the centres (C1, C2, …); %3 the Thales circle&apos;s centre, %4 its radius, %5 the rounded distance between the centres.</extracomment>
        <translation>Le cercle de Thalès sur le segment de %1 à %2&#xa0;: centre %3, rayon %4, la moitié de %5.</translation>
    </message>
    <message>
        <source>Equal radii need no Thales circle: the tangents run parallel to the segment from %1 to %2.</source>
        <extracomment>%1 and %2 the centres (C1, C2, …).</extracomment>
        <translation>Des rayons égaux n’ont pas besoin de cercle de Thalès&#xa0;: les tangentes sont parallèles au segment de %1 à %2.</translation>
    </message>
    <message>
        <source>The Thales circle meets the reduced circle at K1 %1 and K2 %2, where the lines to %3 and %4 stand at right angles.</source>
        <extracomment>%1 and %2 the points K1 and K2; %3 the smaller centre, %4 the larger (C1, C2, …).</extracomment>
        <translation>Le cercle de Thalès coupe le cercle réduit en K1 %1 et K2 %2, où les droites vers %3 et %4 sont perpendiculaires.</translation>
    </message>
    <message>
        <source>In whole pixels the Thales circle misses the reduced circle of radius %1: the exact touching points stand in.</source>
        <extracomment>%1 the radius of the reduced circle.</extracomment>
        <translation>En pixels entiers, le cercle de Thalès manque le cercle réduit de rayon %1&#xa0;: les points de contact exacts les remplacent.</translation>
    </message>
    <message>
        <source>The Thales circle does not meet the reduced circle: %1 lies within it, as circle %2 lies within circle %3.</source>
        <extracomment>%1 the smaller centre (C1, C2, …); %2 the smaller circle, %3 the larger.</extracomment>
        <translation>Le cercle de Thalès ne coupe pas le cercle réduit&#xa0;: %1 est à l’intérieur, comme le cercle %2 est à l’intérieur du cercle %3.</translation>
    </message>
    <message>
        <source>Nothing to cross: the segment from %1 to %2 gives the tangents their direction.</source>
        <extracomment>%1 and %2 the centres (C1, C2, …).</extracomment>
        <translation>Rien à couper&#xa0;: le segment de %1 à %2 donne leur direction aux tangentes.</translation>
    </message>
    <message>
        <source>In whole pixels the Thales circle misses the reduced circle of radius %1, and the exact tangents are too short to draw.</source>
        <extracomment>%1 the radius of the reduced circle.</extracomment>
        <translation>En pixels entiers, le cercle de Thalès manque le cercle réduit de rayon %1, et les tangentes exactes sont trop courtes pour être tracées.</translation>
    </message>
    <message>
        <source>The lines from %1 %2 through K1 and K2 touch the reduced circle there.</source>
        <extracomment>%1 the smaller centre&apos;s name (C1, C2, …), %2 where it lies.</extracomment>
        <translation>Les droites issues de %1 %2 passant par K1 et K2 y touchent le cercle réduit.</translation>
    </message>
    <message>
        <source>The exact touching points: %1 and %2 on circle %3, %4 and %5 on circle %6.</source>
        <extracomment>%1 and %2 the touching points on circle %3, %4 and %5 those on circle %6.</extracomment>
        <translation>Les points de contact exacts&#xa0;: %1 et %2 sur le cercle %3, %4 et %5 sur le cercle %6.</translation>
    </message>
    <message>
        <source>The segment from %1 %2 to %3 %4 stands for both tangents.</source>
        <extracomment>%1 and %3 the centres&apos; names (C1, C2, …), %2 and %4 where they lie.</extracomment>
        <translation>Le segment de %1 %2 à %3 %4 tient lieu des deux tangentes.</translation>
    </message>
    <message>
        <source>Push each outward by %1, the radius of circle %2: the perpendicular radii end at %3 and %4, and the external tangents are E1 %5 and E2 %6.</source>
        <extracomment>%1 the smaller radius, %2 its circle; %3 and %4 the ends of the perpendicular radii; %5 and %6 the tangents E1 and E2, as segments.</extracomment>
        <translation>Décalez chacune vers l’extérieur de %1, le rayon du cercle %2&#xa0;: les rayons perpendiculaires aboutissent en %3 et %4, et les tangentes extérieures sont E1 %5 et E2 %6.</translation>
    </message>
    <message>
        <source>Push it outward both ways by %1, the radius of both: the perpendicular radii end at %2 and %3, and the external tangents are E1 %4 and E2 %5.</source>
        <extracomment>%1 the common radius; %2 and %3 the ends of the perpendicular radii; %4 and %5 the tangents E1 and E2, as segments.</extracomment>
        <translation>Décalez-le vers l’extérieur des deux côtés de %1, le rayon des deux&#xa0;: les rayons perpendiculaires aboutissent en %2 et %3, et les tangentes extérieures sont E1 %4 et E2 %5.</translation>
    </message>
    <message>
        <source>Join them: the external tangents are E1 %1 and E2 %2.</source>
        <extracomment>%1 and %2 the tangents E1 and E2, as segments.</extracomment>
        <translation>Reliez-les&#xa0;: les tangentes extérieures sont E1 %1 et E2 %2.</translation>
    </message>
    <message>
        <source>Carried on, E1 and E2 meet at %1 %2.</source>
        <extracomment>%1 the meeting point&apos;s name (S12, S13, S23), %2 where it lies.</extracomment>
        <translation>Prolongées, E1 et E2 se coupent en %1 %2.</translation>
    </message>
    <message>
        <source>E1 and E2 are parallel: they never meet, and there is no %1.</source>
        <extracomment>%1 the meeting point&apos;s name (S12, S13, S23).</extracomment>
        <translation>E1 et E2 sont parallèles&#xa0;: elles ne se coupent jamais, et il n’y a pas de %1.</translation>
    </message>
    <message>
        <source>E1 and E2 do not meet in whole pixels: there is no %1.</source>
        <extracomment>%1 the meeting point&apos;s name (S12, S13, S23).</extracomment>
        <translation>E1 et E2 ne se coupent pas en pixels entiers&#xa0;: il n’y a pas de %1.</translation>
    </message>
    <message>
        <source>Circles %1 and %2 have no external tangents, and so no %3.</source>
        <extracomment>%1 and %2 the circles, %3 the meeting point&apos;s name (S12, S13, S23).</extracomment>
        <translation>Les cercles %1 et %2 n’ont pas de tangentes extérieures, donc pas de %3.</translation>
    </message>
    <message>
        <source>The same for the other two pairs: %1 and %2.</source>
        <extracomment>%1 and %2 the other two meeting points, each with its name and place (or &quot;no S13&quot;).</extracomment>
        <translation>De même pour les deux autres paires&#xa0;: %1 et %2.</translation>
    </message>
    <message>
        <source>Join S12, S13 and S23 with the red line, and the three points lie on one line: Monge&apos;s theorem.</source>
        <translation>Reliez S12, S13 et S23 par la droite rouge, et les trois points sont alignés&#xa0;: le théorème de Monge.</translation>
    </message>
    <message>
        <source>No red line has been drawn through the three points yet.</source>
        <translation>Aucune droite rouge n’a encore été tracée par les trois points.</translation>
    </message>
</context>
<context>
    <name>TDesktopDialogs</name>
    <message>
        <source>Open Figure</source>
        <translation>Ouvrir une figure</translation>
    </message>
    <message>
        <source>Save Figure</source>
        <translation>Enregistrer la figure</translation>
    </message>
    <message>
        <source>Export Figure</source>
        <translation>Exporter la figure</translation>
    </message>
    <message>
        <source>Print Figure</source>
        <translation>Imprimer la figure</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before closing?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;» avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before opening another figure?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;» avant d’ouvrir une autre figure&#xa0;?</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before starting a new figure?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;» avant de commencer une nouvelle figure&#xa0;?</translation>
    </message>
    <message>
        <source>If you don&apos;t save them, your changes will be lost.</source>
        <translation>Si vous n’enregistrez pas, vos modifications seront perdues.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>A file of that name is already in “%1”. Replacing it writes over what it holds.</source>
        <translation>Un fichier de ce nom se trouve déjà dans «&#xa0;%1&#xa0;». Le remplacer écrase son contenu.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Overwrite it with this figure, or reload it and lose your unsaved changes?</source>
        <translation>L’écraser avec cette figure, ou le recharger et perdre vos modifications non enregistrées&#xa0;?</translation>
    </message>
    <message>
        <source>Overwrite it with this figure, or reload it?</source>
        <translation>L’écraser avec cette figure, ou le recharger&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Écraser</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Reload it? Your unsaved changes will be lost.</source>
        <translation>Le recharger&#xa0;? Vos modifications non enregistrées seront perdues.</translation>
    </message>
    <message>
        <source>Reload it to show the figure it now holds?</source>
        <translation>Le recharger pour afficher la figure qu’il contient maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Garder la mienne</translation>
    </message>
    <message>
        <source>“%1” has been changed by another program since it was opened or saved.</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié par un autre programme depuis son ouverture ou son enregistrement.</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>Imprimer dans un fichier</translation>
    </message>
    <message>
        <source>Writing the animation…</source>
        <translation>Écriture de l’animation…</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>B&amp;order:</source>
        <translation>&amp;Bordure&#xa0;:</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Plane:</source>
        <translation>P&amp;lan&#xa0;:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exporter l’image</translation>
    </message>
</context>
<context>
    <name>TDialogs</name>
    <message>
        <source>Figures (*.monge)</source>
        <translation>Figures (*.monge)</translation>
    </message>
</context>
<context>
    <name>TExportDialog</name>
    <message>
        <source>PNG image (.png)</source>
        <translation>Image PNG (.png)</translation>
    </message>
    <message>
        <source>SVG drawing (.svg)</source>
        <translation>Dessin SVG (.svg)</translation>
    </message>
    <message>
        <source>PDF document (.pdf)</source>
        <translation>Document PDF (.pdf)</translation>
    </message>
    <message>
        <source>Animated GIF (.gif)</source>
        <translation>GIF animé (.gif)</translation>
    </message>
    <message>
        <source>Animated WebP (.webp)</source>
        <translation>WebP animé (.webp)</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Parcourir…</translation>
    </message>
    <message>
        <source>Export Figure</source>
        <translation>Exporter la figure</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Top and left, as designed</source>
        <translation>En haut et à gauche, comme conçu</translation>
    </message>
    <message>
        <source>All four sides</source>
        <translation>Les quatre côtés</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Type&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>É&amp;chelle&#xa0;:</translation>
    </message>
    <message>
        <source>B&amp;order:</source>
        <translation>&amp;Bordure&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Durée&#xa0;:</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Fra&amp;mes per second:</source>
        <translation>&amp;Images par seconde&#xa0;:</translation>
    </message>
    <message>
        <source>TikZ picture for a worksheet (.tikz)</source>
        <translation>Image TikZ pour une fiche d’exercices (.tikz)</translation>
    </message>
    <message>
        <source>LaTeX page with the TikZ picture (.tex)</source>
        <translation>Page LaTeX avec l’image TikZ (.tex)</translation>
    </message>
    <message>
        <source>The designed surface</source>
        <translation>La surface d’origine</translation>
    </message>
    <message>
        <source>As shown</source>
        <translation>Telle qu’affichée</translation>
    </message>
    <message>
        <source>&amp;Plane:</source>
        <translation>P&amp;lan&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TFigureFile</name>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>le texte «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>its &quot;format&quot; is %1, not &quot;%2&quot;</source>
        <translation>son &quot;format&quot; est %1, et non &quot;%2&quot;</translation>
    </message>
    <message>
        <source>it has no &quot;version&quot;</source>
        <translation>il n’a pas de &quot;version&quot;</translation>
    </message>
    <message>
        <source>&quot;version&quot; is %1; versions start at 1</source>
        <translation>&quot;version&quot; vaut %1&#xa0;; les versions commencent à 1</translation>
    </message>
    <message>
        <source>it has no &quot;circles&quot;</source>
        <translation>il n’a pas de &quot;circles&quot;</translation>
    </message>
    <message>
        <source>&quot;circles&quot; must be a list, not %1</source>
        <translation>&quot;circles&quot; doit être une liste, et non %1</translation>
    </message>
    <message>
        <source>it has %1 circles; a figure has at most 3</source>
        <translation>il a %1 cercles&#xa0;; une figure en a 3 au plus</translation>
    </message>
    <message>
        <source>circle %1 must be an object with &quot;x&quot;, &quot;y&quot; and &quot;r&quot;, not %2</source>
        <translation>le cercle %1 doit être un objet avec &quot;x&quot;, &quot;y&quot; et &quot;r&quot;, et non %2</translation>
    </message>
    <message>
        <source>circle %1 has no &quot;%2&quot;</source>
        <translation>le cercle %1 n’a pas de &quot;%2&quot;</translation>
    </message>
    <message>
        <source>circle %1: &quot;%2&quot; is %3, outside the range %4</source>
        <translation>cercle %1&#xa0;: &quot;%2&quot; vaut %3, hors de l’intervalle %4</translation>
    </message>
    <message>
        <source>the figure has %1 circles</source>
        <translation>la figure a %1 cercles</translation>
    </message>
    <message>
        <source>cannot save “%1”: %2.</source>
        <translation>impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>cannot open “%1”: %2.</source>
        <translation>impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is too large to be a figure file (%1 bytes; at most 1 MiB)</source>
        <translation>le fichier est trop grand pour être un fichier de figure (%1&#xa0;octets&#xa0;; 1&#xa0;Mio au plus)</translation>
    </message>
    <message>
        <source>it is %1 text, not UTF-8</source>
        <translation>le texte est en %1, et non en UTF-8</translation>
    </message>
    <message>
        <source>it has no &quot;format&quot;: &quot;%1&quot;, so it is not a figure file</source>
        <translation>le fichier n’a pas de &quot;format&quot;&#xa0;: &quot;%1&quot;, ce n’est donc pas un fichier de figure</translation>
    </message>
    <message>
        <source>&quot;version&quot; is %1, not a whole number</source>
        <translation>&quot;version&quot; vaut %1, ce n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>it was made by a newer version of this program (version %1); this version opens version %2 only</source>
        <translation>le fichier a été créé par une version plus récente de ce programme (version %1)&#xa0;; cette version n’ouvre que la version %2</translation>
    </message>
    <message>
        <source>circle %1: &quot;%2&quot; is %3, not a whole number</source>
        <translation>cercle %1&#xa0;: &quot;%2&quot; vaut %3, ce n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>line %1, column %2: lists and objects are nested more than %3 deep</source>
        <translation>ligne %1, colonne %2&#xa0;: les listes et les objets sont imbriqués sur plus de %3 niveaux</translation>
    </message>
    <message>
        <source>it holds %1, not an object with &quot;format&quot;, &quot;version&quot; and &quot;circles&quot;</source>
        <translation>il contient %1, et non un objet avec &quot;format&quot;, &quot;version&quot; et &quot;circles&quot;</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>ce n’est pas du texte</translation>
    </message>
    <message>
        <source>“%1” opened without its lesson: %2.</source>
        <extracomment>The figure opens; only what the file&apos;s lesson shows is left out. %1 the file, %2 why.</extracomment>
        <translation>«&#xa0;%1&#xa0;» a été ouvert sans sa leçon&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;lesson&quot; must be an object, not %1</source>
        <translation>«&#xa0;lesson&#xa0;» doit être un objet, et non %1</translation>
    </message>
    <message>
        <source>&quot;views&quot; must be a list of the views&apos; names, not %1</source>
        <translation>«&#xa0;views&#xa0;» doit être une liste de noms de vues, et non %1</translation>
    </message>
    <message>
        <source>entry %1 of &quot;views&quot; is %2, which names no view</source>
        <extracomment>%1 which entry of the list, from 1; %2 what it holds.</extracomment>
        <translation>l’entrée %1 de «&#xa0;views&#xa0;» est %2, qui ne nomme aucune vue</translation>
    </message>
    <message>
        <source>&quot;step&quot; is %1, not a whole number</source>
        <translation>«&#xa0;step&#xa0;» vaut %1, qui n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>&quot;step&quot; is %1, outside the range %2</source>
        <translation>«&#xa0;step&#xa0;» vaut %1, hors de l’intervalle %2</translation>
    </message>
    <message>
        <source>the text ends before the figure does</source>
        <translation>le texte s’arrête avant la fin de la figure</translation>
    </message>
    <message>
        <source>a NUL byte, which a text file does not hold</source>
        <translation>un octet NUL, qu’un fichier texte ne contient pas</translation>
    </message>
    <message>
        <source>a byte that is not UTF-8</source>
        <translation>un octet qui n’est pas de l’UTF-8</translation>
    </message>
    <message>
        <source>the control character %1 inside quotation marks, where it must be written as an escape</source>
        <translation>le caractère de contrôle %1 entre guillemets, où il doit s’écrire comme séquence d’échappement</translation>
    </message>
    <message>
        <source>the escape “%1”, which JSON does not have</source>
        <translation>la séquence d’échappement «&#xa0;%1&#xa0;», qui n’existe pas en JSON</translation>
    </message>
    <message>
        <source>“%1” where a value belongs: a number, a text in quotation marks, true, false, null, a list or an object</source>
        <translation>«&#xa0;%1&#xa0;» là où doit figurer une valeur&#xa0;: un nombre, un texte entre guillemets, true, false, null, une liste ou un objet</translation>
    </message>
    <message>
        <source>“%1” where a colon, a comma or a closing bracket belongs</source>
        <translation>«&#xa0;%1&#xa0;» là où doit figurer un deux-points, une virgule ou un crochet fermant</translation>
    </message>
    <message>
        <source>“%1” after the end of the figure</source>
        <translation>«&#xa0;%1&#xa0;» après la fin de la figure</translation>
    </message>
    <message>
        <source>the number %1, which is too large</source>
        <translation>le nombre %1, qui est trop grand</translation>
    </message>
</context>
<context>
    <name>TFigurePrinting</name>
    <message>
        <source>The figure could not be printed on %1.</source>
        <translation>La figure n’a pas pu être imprimée sur %1.</translation>
    </message>
    <message>
        <source>it was cut short</source>
        <translation>il a été tronqué</translation>
    </message>
    <message>
        <source>cannot save “%1”: the document could not be made in memory (%2).</source>
        <translation>impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: le document n’a pas pu être créé en mémoire (%2).</translation>
    </message>
</context>
<context>
    <name>TFigureViews</name>
    <message>
        <source>%1 px</source>
        <translation>%1&#xa0;px</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Off the line: %1 as drawn, %2 exact</source>
        <translation>Écart à la droite&#xa0;: %1 au tracé, %2 exact</translation>
    </message>
    <message>
        <source>No red line: circles %1 and %2 are the same size, so their tangents are parallel and meet at infinity.</source>
        <translation>Pas de droite rouge&#xa0;: les cercles %1 et %2 ont la même taille, donc leurs tangentes sont parallèles et se coupent à l’infini.</translation>
    </message>
    <message>
        <source>No red line: circle %1 lies inside circle %2, so they have no external tangents.</source>
        <translation>Pas de droite rouge&#xa0;: le cercle %1 est à l’intérieur du cercle %2, donc ils n’ont pas de tangentes extérieures.</translation>
    </message>
    <message>
        <source>No red line: the tangents of circles %1 and %2, drawn in whole pixels, do not meet in one point.</source>
        <translation>Pas de droite rouge&#xa0;: les tangentes des cercles %1 et %2, tracées en pixels entiers, ne se coupent pas en un point.</translation>
    </message>
    <message>
        <source>The meeting points lie farther out than 1 : 64 shows; the red line runs on towards them.</source>
        <translation>Les points de rencontre sont plus loin que ce que montre 1&#xa0;:&#xa0;64&#xa0;; la ligne rouge continue vers eux.</translation>
    </message>
</context>
<context>
    <name>TFileAccess</name>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is a pipe, not a plain file</source>
        <translation>c’est un tube, et non un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device, not a plain file</source>
        <translation>c’est un périphérique, et non un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a plain file</source>
        <translation>c’est une socket, et non un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>“%1” is not a folder</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un dossier</translation>
    </message>
    <message>
        <source>the folder “%1” does not exist</source>
        <translation>le dossier «&#xa0;%1&#xa0;» n’existe pas</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>c’est une boucle de liens symboliques</translation>
    </message>
    <message>
        <source>you do not have permission to change it</source>
        <translation>vous n’avez pas le droit de le modifier</translation>
    </message>
    <message>
        <source>you do not have permission to write in the folder “%1”</source>
        <translation>vous n’avez pas le droit d’écrire dans le dossier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file is larger than this disk or account allows</source>
        <translation>le fichier dépasse la taille permise par ce disque ou ce compte</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>son nom est trop long</translation>
    </message>
    <message>
        <source>cannot save “%1”.</source>
        <translation>impossible d’enregistrer «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>cannot save “%1”: %2.</source>
        <translation>impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>cannot save a file without a name.</source>
        <translation>impossible d’enregistrer un fichier sans nom.</translation>
    </message>
    <message>
        <source>there is nothing to write into it</source>
        <translation>il n’y a rien à y écrire</translation>
    </message>
    <message>
        <source>it is a symbolic link to “%1”, which does not exist</source>
        <translation>c’est un lien symbolique vers «&#xa0;%1&#xa0;», qui n’existe pas</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>you do not have permission to read it</source>
        <translation>vous n’avez pas le droit de le lire</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>le fichier ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot open “%1”: %2.</source>
        <translation>impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>cannot open a file without a name.</source>
        <translation>impossible d’ouvrir un fichier sans nom.</translation>
    </message>
    <message>
        <source>it is too large to open (%1 bytes; at most %2)</source>
        <translation>le fichier est trop grand pour être ouvert (%1&#xa0;octets&#xa0;; %2 au plus)</translation>
    </message>
    <message>
        <source>the file name is not valid UTF-8</source>
        <translation>le nom du fichier n’est pas de l’UTF-8 valide</translation>
    </message>
    <message>
        <source>it is a file of the system</source>
        <translation>c’est un fichier du système</translation>
    </message>
    <message>
        <source>“%1” is a folder of the system, where no file can be written</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier du système, où aucun fichier ne peut être écrit</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Move Circle %1</source>
        <translation>Déplacement du cercle %1</translation>
    </message>
    <message>
        <source>Resize Circle %1</source>
        <translation>Redimensionnement du cercle %1</translation>
    </message>
    <message>
        <source>Edit Figure</source>
        <translation>Modification de la figure</translation>
    </message>
    <message>
        <source>Monge&apos;s Circle Theorem, a demonstration by the monge-circles authors — https://en.wikipedia.org/wiki/Monge&apos;s_theorem</source>
        <translation>Théorème de Monge, une illustration par les auteurs de monge-circles — https://en.wikipedia.org/wiki/Monge&apos;s_theorem</translation>
    </message>
    <message>
        <source>Monge&apos;s Circle Theorem</source>
        <translation>Théorème de Monge</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>Make random circles</source>
        <translation>Cercles aléatoires</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>Ouvrir %1 dans le navigateur web</translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Make Random Circles</source>
        <translation>Cercles aléatoires</translation>
    </message>
    <message>
        <source>No circles.</source>
        <translation>Aucun cercle.</translation>
    </message>
    <message>
        <source>One circle.</source>
        <translation>Un cercle.</translation>
    </message>
    <message>
        <source>Two circles.</source>
        <translation>Deux cercles.</translation>
    </message>
    <message>
        <source>Three circles.</source>
        <translation>Trois cercles.</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>vert citron</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>Circle %1, %2: centre %3, %4, radius %5.</source>
        <translation>Cercle %1, %2&#xa0;: centre %3, %4, rayon %5.</translation>
    </message>
    <message>
        <source>Red line through %1, %2 and %3.</source>
        <translation>Droite rouge passant par %1, %2 et %3.</translation>
    </message>
    <message>
        <source>Drawing surface, no circles</source>
        <translation>Surface de dessin, aucun cercle</translation>
    </message>
    <message>
        <source>Drawing surface, one circle</source>
        <translation>Surface de dessin, un cercle</translation>
    </message>
    <message>
        <source>Drawing surface, two circles</source>
        <translation>Surface de dessin, deux cercles</translation>
    </message>
    <message>
        <source>Drawing surface, three circles and the red line</source>
        <translation>Surface de dessin, trois cercles et la droite rouge</translation>
    </message>
    <message>
        <source>Drawing surface, three circles, no red line</source>
        <translation>Surface de dessin, trois cercles, pas de droite rouge</translation>
    </message>
    <message>
        <source>Internal centre of circles %1 and %2 at %3.</source>
        <translation>Centre de similitude intérieur des cercles %1 et %2 en %3.</translation>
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
        <translation>Étant donné trois cercles de tailles différentes, dont aucun n’est entièrement à l’intérieur d’un autre, les tangentes extérieures communes de chaque paire de cercles se coupent en trois points alignés.

Pour l’illustrer, il y a deux façons de créer les cercles&#xa0;:

1. Cliquez sur le bouton «&#xa0;Cercles&#xa0;aléatoires&#xa0;» ci-dessous, ou
2. Cliquez en un point de la zone de droite, hors des cercles existants, et faites glisser pour définir le rayon de chaque cercle.

Les tangentes de chaque paire de cercles sont tracées automatiquement. Une fois les trois cercles définis, les paires de tangentes sont prolongées et leurs points d’intersection reliés (la droite rouge).

Cliquez et faites glisser le centre d’un cercle pour le déplacer, ou sa circonférence pour changer sa taille.</translation>
    </message>
    <message>
        <source>New Circle %1</source>
        <extracomment>%1 the number of the circle made.</extracomment>
        <translation>Nouveau cercle %1</translation>
    </message>
    <message>
        <source>Set Circle %1</source>
        <extracomment>The centre and radius of circle %1 typed in (Edit → Circle…).</extracomment>
        <translation>Saisie du cercle %1</translation>
    </message>
    <message>
        <source>Circle %1 is selected.</source>
        <translation>Le cercle %1 est sélectionné.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Copy Figure</source>
        <translation>Co&amp;pier la figure</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>A&amp;juster à la fenêtre</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Centres and A&amp;xes</source>
        <translation>Centres et a&amp;xes</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>Éti&amp;quettes</translation>
    </message>
    <message>
        <source>&amp;Straightness</source>
        <translation>&amp;Alignement</translation>
    </message>
    <message>
        <source>A&amp;nimate</source>
        <translation>A&amp;nimer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>The &amp;Theorem</source>
        <translation>Le &amp;théorème</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About Monge&apos;s Circle Theorem</source>
        <translation>À propos du théorème de Monge</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Monge&apos;s Circle Theorem&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An interactive demonstration: the external common tangents of each pair of three circles meet in a point, and the three points lie on one line.&lt;/p&gt;&lt;p&gt;By the monge-circles authors. Free software under the MIT licence.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Théorème de Monge&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Une illustration interactive&#xa0;: les tangentes extérieures communes de chaque paire parmi trois cercles se coupent en un point, et les trois points sont alignés.&lt;/p&gt;&lt;p&gt;Par les auteurs de monge-circles. Logiciel libre sous licence MIT.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Monge&apos;s Circle Theorem</source>
        <translation>Théorème de Monge</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle figure</translation>
    </message>
    <message>
        <source>Cannot export to “%1”: it is the open figure&apos;s own file.</source>
        <translation>Impossible d’exporter vers «&#xa0;%1&#xa0;»&#xa0;: c’est le fichier de la figure ouverte.</translation>
    </message>
    <message>
        <source>&amp;Make Random Circles</source>
        <translation>Créer des &amp;cercles aléatoires</translation>
    </message>
    <message>
        <source>Internal Tan&amp;gents</source>
        <translation>Tangentes &amp;intérieures</translation>
    </message>
    <message>
        <source>&amp;Proof in Space</source>
        <translation>&amp;Démonstration dans l’espace</translation>
    </message>
    <message>
        <source>&amp;Thick Lines</source>
        <translation>&amp;Lignes épaisses</translation>
    </message>
    <message>
        <source>&amp;Menelaus</source>
        <translation>&amp;Ménélaüs</translation>
    </message>
    <message>
        <source>Cannot print to “%1”: it is the open figure&apos;s own file.</source>
        <translation>Impossible d’imprimer vers «&#xa0;%1&#xa0;»&#xa0;: c’est le fichier de la figure ouverte.</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir &amp;récent</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation…</source>
        <translation>Exporter l’&amp;animation…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>A&amp;perçu avant impression…</translation>
    </message>
    <message>
        <source>%1 cannot be exported: choose a PNG, SVG, PDF, TikZ, GIF or WebP file.</source>
        <translation>%1 ne peut pas être exporté&#xa0;: choisissez un fichier PNG, SVG, PDF, TikZ, GIF ou WebP.</translation>
    </message>
    <message>
        <source>The animation of the figure could not be made.</source>
        <translation>L’animation de la figure n’a pas pu être créée.</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <translation>%1 (dans %2)</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>Retirer les fichiers &amp;manquants</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Files</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>Zoom Size &amp;In</source>
        <translation>Zoom a&amp;vant (taille)</translation>
    </message>
    <message>
        <source>Zoom Size &amp;Out</source>
        <translation>Zoom a&amp;rrière (taille)</translation>
    </message>
    <message>
        <source>P&amp;resentation Mode</source>
        <translation>Mode pré&amp;sentation</translation>
    </message>
    <message>
        <source>&amp;Zoom Plane In</source>
        <translation>&amp;Zoom avant (plan)</translation>
    </message>
    <message>
        <source>Zoom Plan&amp;e Out</source>
        <translation>Zoom arrièr&amp;e (plan)</translation>
    </message>
    <message>
        <source>&amp;Designed Plane</source>
        <translation>Plan d’&amp;origine</translation>
    </message>
    <message>
        <source>&amp;Whole Figure</source>
        <translation>&amp;Figure entière</translation>
    </message>
    <message>
        <source>&amp;Keep Whole Figure in View</source>
        <translation>&amp;Garder la figure entière en vue</translation>
    </message>
    <message>
        <source>Pan t&amp;he Plane</source>
        <translation>Dépla&amp;cer le plan</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>Vers la &amp;gauche</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>Vers la &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>Copy Figure &amp;as Shown</source>
        <translation>Copier la figure &amp;telle qu’affichée</translation>
    </message>
    <message>
        <source>The picture of the proof could not be made.</source>
        <translation>L’image de la démonstration n’a pas pu être créée.</translation>
    </message>
    <message>
        <source>&amp;Construction Steps</source>
        <translation>Étapes de &amp;construction</translation>
    </message>
    <message>
        <source>N&amp;ext Step</source>
        <translation>Étape &amp;suivante</translation>
    </message>
    <message>
        <source>P&amp;revious Step</source>
        <translation>Étap&amp;e précédente</translation>
    </message>
    <message>
        <source>C&amp;ircle…</source>
        <translation>Cerc&amp;le…</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;Construction</source>
        <translation>Constr&amp;uction</translation>
    </message>
</context>
<context>
    <name>TMenelausView</name>
    <message>
        <source>Menelaus: %1 = %2 as built (from the drawn whole-pixel points); exact %3 by Menelaus&apos; theorem</source>
        <translation>Ménélaüs&#xa0;: %1 = %2 au tracé (d’après les points tracés en pixels entiers)&#xa0;; exact %3 par le théorème de Ménélaüs</translation>
    </message>
    <message>
        <source>Menelaus: none as built (a meeting point is not drawn); exact %1 by Menelaus&apos; theorem</source>
        <translation>Ménélaüs&#xa0;: aucun au tracé (un point de rencontre n’est pas tracé)&#xa0;; exact %1 par le théorème de Ménélaüs</translation>
    </message>
    <message>
        <source>Menelaus: circles %1 and %2 are the same size, so their meeting point lies at infinity.</source>
        <translation>Ménélaüs&#xa0;: les cercles %1 et %2 ont la même taille, donc leur point de rencontre est à l’infini.</translation>
    </message>
    <message>
        <source>Menelaus: the centres lie on one line, so there is no triangle.</source>
        <translation>Ménélaüs&#xa0;: les centres sont alignés, il n’y a donc pas de triangle.</translation>
    </message>
    <message>
        <source>%1: %2 (exact %3 = −r%4 : r%5)</source>
        <translation>%1&#xa0;: %2 (exact %3 = −r%4 : r%5)</translation>
    </message>
</context>
<context>
    <name>TProofWindow</name>
    <message>
        <source>(%1, %2)</source>
        <extracomment>A point of the drawing surface: its x and y, each with one decimal.</extracomment>
        <translation>(%1&#xa0;; %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 et %3</translation>
    </message>
    <message>
        <source>Proof in Space — Monge&apos;s Circle Theorem</source>
        <translation>Démonstration dans l’espace — Théorème de Monge</translation>
    </message>
    <message>
        <source>No circles yet: make three in the main window, and each becomes the equator of a sphere.</source>
        <translation>Pas encore de cercle&#xa0;: tracez-en trois dans la fenêtre principale, et chacun devient l’équateur d’une sphère.</translation>
    </message>
    <message>
        <source>One sphere: two more circles are needed for the planes that touch all three.</source>
        <translation>Une sphère&#xa0;: il faut encore deux cercles pour obtenir les plans tangents aux trois sphères.</translation>
    </message>
    <message>
        <source>Two spheres and the cone that touches both: one more circle is needed for the planes.</source>
        <translation>Deux sphères et le cône tangent aux deux&#xa0;: il faut encore un cercle pour obtenir les plans.</translation>
    </message>
    <message>
        <source>Two spheres: one more circle is needed for the planes.</source>
        <translation>Deux sphères&#xa0;: il faut encore un cercle pour obtenir les plans.</translation>
    </message>
    <message>
        <source>One upright plane touches all three spheres: it stands on the red line, which touches the circles.</source>
        <translation>Un plan vertical est tangent aux trois sphères&#xa0;: il s’appuie sur la droite rouge, qui est tangente aux cercles.</translation>
    </message>
    <message>
        <source>Two planes touch all three spheres; they meet in the red line through %1.</source>
        <extracomment>%1 the exact meeting points, as &quot;(x, y) and (x, y)&quot;.</extracomment>
        <translation>Deux plans sont tangents aux trois sphères&#xa0;; ils se coupent selon la droite rouge passant par %1.</translation>
    </message>
    <message>
        <source>Proof in space: the circles as equators of spheres, the cones that touch them in pairs, and the planes that touch all three</source>
        <translation>Démonstration dans l’espace&#xa0;: les cercles comme équateurs de sphères, les cônes tangents à deux d’entre elles et les plans tangents aux trois</translation>
    </message>
    <message>
        <source>Each cone has its apex at a meeting point of tangents, marked in red beside the point the figure builds.</source>
        <translation>Chaque cône a son sommet en un point d’intersection de tangentes, marqué en rouge à côté du point que construit la figure.</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to turn the view, the wheel to zoom, Home to go back.</source>
        <translation>Faites glisser ou utilisez les flèches pour faire pivoter la vue, la molette pour zoomer, Début pour revenir.</translation>
    </message>
    <message>
        <source>upright plane touching all three spheres</source>
        <translation>plan vertical tangent aux trois sphères</translation>
    </message>
    <message>
        <source>plane touching the spheres from above</source>
        <translation>plan tangent aux sphères par-dessus</translation>
    </message>
    <message>
        <source>plane touching the spheres from below</source>
        <translation>plan tangent aux sphères par-dessous</translation>
    </message>
    <message>
        <source>apex of a cone: the exact meeting point, and the point as built</source>
        <translation>sommet d’un cône&#xa0;: le point d’intersection exact, et le point construit</translation>
    </message>
    <message>
        <source>the red line where the planes meet, and as built</source>
        <translation>la droite rouge d’intersection des plans, et la droite construite</translation>
    </message>
    <message>
        <source>the red line through the exact points, and as built</source>
        <translation>la droite rouge passant par les points exacts, et la droite construite</translation>
    </message>
    <message>
        <source>No proof in space: circle %1 lies inside circle %2, so the two have no external tangents, no cone and no meeting point, and the figure no red line.</source>
        <extracomment>%1 the inner circle&apos;s number, %2 the outer one&apos;s.</extracomment>
        <translation>Pas de démonstration dans l’espace&#xa0;: le cercle %1 est à l’intérieur du cercle %2, si bien que les deux n’ont ni tangentes extérieures, ni cône, ni point d’intersection, et la figure n’a pas de droite rouge.</translation>
    </message>
    <message>
        <source>No proof in space: the three centres lie on one line, so the spheres fix no plane; the meeting points lie on that line, which is the red line.</source>
        <translation>Pas de démonstration dans l’espace&#xa0;: les trois centres sont alignés, si bien que les sphères ne déterminent aucun plan&#xa0;; les points d’intersection sont sur cette droite, qui est la droite rouge.</translation>
    </message>
    <message>
        <source>No proof in space: the three circles are the same size, so each pair&apos;s tangents are parallel and meet at infinity; the planes that touch the spheres are parallel too, and the red line lies at infinity.</source>
        <translation>Pas de démonstration dans l’espace&#xa0;: les trois cercles ont la même taille, si bien que les tangentes de chaque paire sont parallèles et se coupent à l’infini&#xa0;; les plans tangents aux sphères sont parallèles eux aussi, et la droite rouge est à l’infini.</translation>
    </message>
    <message>
        <source>Two planes touch all three spheres; they meet in the red line through %1, parallel to the tangents of circles %2 and %3, which are the same size and meet at infinity.</source>
        <extracomment>%1 the exact meeting points; %2 and %3 the numbers of the two circles of one size.</extracomment>
        <translation>Deux plans sont tangents aux trois sphères&#xa0;; ils se coupent selon la droite rouge passant par %1, parallèle aux tangentes des cercles %2 et %3, qui ont la même taille et se coupent à l’infini.</translation>
    </message>
    <message>
        <source>No plane touches all three spheres from one side, since the red line carried on cuts every circle.</source>
        <translation>Aucun plan n’est tangent aux trois sphères d’un même côté, car la droite rouge prolongée coupe chaque cercle.</translation>
    </message>
    <message>
        <source>The plane through the tops of the three spheres meets the surface in the red line through %1: the line through two tops meets the surface where the pair&apos;s tangents meet.</source>
        <extracomment>%1 the exact meeting points, as &quot;(x, y), (x, y) and (x, y)&quot;.</extracomment>
        <translation>Le plan passant par les points les plus hauts des trois sphères coupe la surface selon la droite rouge passant par %1&#xa0;: la droite passant par deux de ces points rencontre la surface là où se coupent les tangentes de la paire.</translation>
    </message>
    <message>
        <source>The plane through the tops of the three spheres meets the surface in the red line through %1: the line through two tops meets the surface where the pair&apos;s tangents meet. Circles %2 and %3 are the same size: the line through their tops, like their tangents, runs parallel to the red line and meets it at infinity.</source>
        <extracomment>%1 the exact meeting points; %2 and %3 the numbers of the two circles of one size.</extracomment>
        <translation>Le plan passant par les points les plus hauts des trois sphères coupe la surface selon la droite rouge passant par %1&#xa0;: la droite passant par deux de ces points rencontre la surface là où se coupent les tangentes de la paire. Les cercles %2 et %3 ont la même taille&#xa0;: la droite passant par leurs points les plus hauts, comme leurs tangentes, est parallèle à la droite rouge et la rencontre à l’infini.</translation>
    </message>
    <message>
        <source>plane through the tops of the three spheres</source>
        <translation>plan passant par les points les plus hauts des trois sphères</translation>
    </message>
    <message>
        <source>where a plane touches a sphere</source>
        <translation>point où un plan touche une sphère</translation>
    </message>
    <message>
        <source>circle along which a cone touches a sphere</source>
        <translation>cercle le long duquel un cône touche une sphère</translation>
    </message>
    <message>
        <source>top of a sphere</source>
        <translation>point le plus haut d’une sphère</translation>
    </message>
    <message>
        <source>line through two tops, down to the surface</source>
        <translation>droite passant par deux points les plus hauts, jusqu’à la surface</translation>
    </message>
    <message>
        <source>apex of a cone: the exact meeting point</source>
        <translation>sommet d’un cône&#xa0;: le point d’intersection exact</translation>
    </message>
    <message>
        <source>the exact meeting point</source>
        <translation>le point d’intersection exact</translation>
    </message>
    <message>
        <source>the exact meeting point, and the point as built</source>
        <translation>le point d’intersection exact, et le point construit</translation>
    </message>
    <message>
        <source>the red line where the planes meet</source>
        <translation>la droite rouge d’intersection des plans</translation>
    </message>
    <message>
        <source>the red line, where the plane through the tops meets the surface</source>
        <translation>la droite rouge, où le plan passant par les points les plus hauts coupe la surface</translation>
    </message>
    <message>
        <source>the red line, where the plane through the tops meets the surface, and as built</source>
        <translation>la droite rouge, où le plan passant par les points les plus hauts coupe la surface, et la droite construite</translation>
    </message>
    <message>
        <source>the red line through the exact points</source>
        <translation>la droite rouge passant par les points exacts</translation>
    </message>
    <message>
        <source>Each cone has its apex at a meeting point of tangents, marked in red.</source>
        <translation>Chaque cône a son sommet en un point d’intersection de tangentes, marqué en rouge.</translation>
    </message>
    <message>
        <source>Each line through two tops meets the surface at a meeting point of tangents, marked in red.</source>
        <translation>Chaque droite passant par deux points les plus hauts rencontre la surface en un point d’intersection de tangentes, marqué en rouge.</translation>
    </message>
    <message>
        <source>Proof:</source>
        <translation>Démonstration&#xa0;:</translation>
    </message>
    <message>
        <source>Two touching planes</source>
        <translation>Deux plans tangents</translation>
    </message>
    <message>
        <source>Plane through the tops</source>
        <translation>Plan par les points hauts</translation>
    </message>
    <message>
        <source>Export PNG &amp;1×…</source>
        <translation>Exporter en PNG &amp;1×…</translation>
    </message>
    <message>
        <source>Export PNG &amp;2×…</source>
        <translation>Exporter en PNG &amp;2×…</translation>
    </message>
    <message>
        <source>Export &amp;SVG…</source>
        <translation>Exporter en &amp;SVG…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Co&amp;pier l’image</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exporter l’image</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <extracomment>The proof step by step: %1 the step, %2 the last step, %3 what the step shows.</extracomment>
        <translation>Étape %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Each circle is the equator of a sphere that stands on the surface.</source>
        <translation>Chaque cercle est l’équateur d’une sphère posée sur la surface.</translation>
    </message>
    <message>
        <source>The cone that touches spheres %1 and %2 has its apex at %3, where the tangents of circles %1 and %2 meet: seen from there, one sphere is the other scaled.</source>
        <extracomment>%1 and %2 the circles, %3 their meeting point&apos;s name (S12).</extracomment>
        <translation>Le cône tangent aux sphères %1 et %2 a son sommet en %3, où se coupent les tangentes des cercles %1 et %2&#xa0;: vue de là, l’une des sphères est l’image de l’autre par homothétie.</translation>
    </message>
    <message>
        <source>The line through the tops of spheres %1 and %2 comes down to the surface at %3, where the tangents of circles %1 and %2 meet: seen from there, one sphere is the other scaled.</source>
        <extracomment>%1 and %2 the circles, %3 their meeting point&apos;s name (S12).</extracomment>
        <translation>La droite passant par les points les plus hauts des sphères %1 et %2 rencontre la surface en %3, où se coupent les tangentes des cercles %1 et %2&#xa0;: vue de là, l’une des sphères est l’image de l’autre par homothétie.</translation>
    </message>
    <message>
        <source>The same for the other pairs: their cones have their apexes at %1.</source>
        <extracomment>%1 the other meeting points&apos; names (&quot;S13 and S23&quot;).</extracomment>
        <translation>De même pour les autres paires&#xa0;: leurs cônes ont leurs sommets en %1.</translation>
    </message>
    <message>
        <source>The same for the other pairs: the lines through their tops come down at %1.</source>
        <extracomment>%1 the other meeting points&apos; names (&quot;S13 and S23&quot;).</extracomment>
        <translation>De même pour les autres paires&#xa0;: les droites passant par leurs points les plus hauts rencontrent la surface en %1.</translation>
    </message>
    <message>
        <source>A plane touches all three spheres from above, and its mirror image from below: each touches the three cones as well, so it holds their apexes.</source>
        <translation>Un plan est tangent aux trois sphères par-dessus, et son image miroir par-dessous&#xa0;: chacun est aussi tangent aux trois cônes, donc il contient leurs sommets.</translation>
    </message>
    <message>
        <source>One upright plane touches all three spheres: it touches the three cones as well, so it holds their apexes.</source>
        <translation>Un plan vertical est tangent aux trois sphères&#xa0;: il est aussi tangent aux trois cônes, donc il contient leurs sommets.</translation>
    </message>
    <message>
        <source>The plane through the three tops holds the three lines through two tops, and so the points where they come down.</source>
        <translation>Le plan passant par les trois points les plus hauts contient les trois droites passant par deux d’entre eux, et donc les points où elles rencontrent la surface.</translation>
    </message>
    <message>
        <source>The two planes meet in a straight line that lies in the surface: the red line through %1.</source>
        <extracomment>%1 the exact meeting points, as &quot;(x, y), (x, y) and (x, y)&quot;.</extracomment>
        <translation>Les deux plans se coupent selon une droite contenue dans la surface&#xa0;: la droite rouge passant par %1.</translation>
    </message>
    <message>
        <source>The upright plane stands on the surface along a straight line: the red line through %1.</source>
        <extracomment>%1 the exact meeting points, as &quot;(x, y), (x, y) and (x, y)&quot;.</extracomment>
        <translation>Le plan vertical s’appuie sur la surface le long d’une droite&#xa0;: la droite rouge passant par %1.</translation>
    </message>
    <message>
        <source>The plane through the tops meets the surface in a straight line: the red line through %1.</source>
        <extracomment>%1 the exact meeting points, as &quot;(x, y), (x, y) and (x, y)&quot;.</extracomment>
        <translation>Le plan passant par les points les plus hauts coupe la surface selon une droite&#xa0;: la droite rouge passant par %1.</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Étape précédente</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Étape suivante</translation>
    </message>
</context>
<context>
    <name>TShortcutsDialog</name>
    <message>
        <source>Menus</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A menu item: %1 the menu, %2 the item.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Drawing surface (click it or Tab to it)</source>
        <translation>Surface de dessin (cliquez dessus ou atteignez-la avec Tab)</translation>
    </message>
    <message>
        <source>Construction steps</source>
        <translation>Étapes de construction</translation>
    </message>
    <message>
        <source>Proof in space</source>
        <translation>Démonstration dans l’espace</translation>
    </message>
    <message>
        <source>Select that circle</source>
        <translation>Sélectionner ce cercle</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>Move the selected circle&apos;s centre by 1 pixel</source>
        <translation>Déplacer le centre du cercle sélectionné de 1 pixel</translation>
    </message>
    <message>
        <source>Shift+arrow keys</source>
        <translation>Maj+flèches</translation>
    </message>
    <message>
        <source>Move the selected circle&apos;s centre by 10 pixels</source>
        <translation>Déplacer le centre du cercle sélectionné de 10 pixels</translation>
    </message>
    <message>
        <source>Grow or shrink the selected circle by 1 pixel</source>
        <translation>Agrandir ou réduire le cercle sélectionné de 1 pixel</translation>
    </message>
    <message>
        <source>Grow or shrink the selected circle by 10 pixels</source>
        <translation>Agrandir ou réduire le cercle sélectionné de 10 pixels</translation>
    </message>
    <message>
        <source>Add the next circle</source>
        <translation>Ajouter le cercle suivant</translation>
    </message>
    <message>
        <source>Type in the selected circle&apos;s centre and radius</source>
        <translation>Saisir le centre et le rayon du cercle sélectionné</translation>
    </message>
    <message>
        <source>Clear the selection; with none, leave the construction steps, then Full Screen</source>
        <translation>Désélectionner&#xa0;; sans sélection, quitter les étapes de construction, puis le plein écran</translation>
    </message>
    <message>
        <source>The next or the previous step, while no circle is selected</source>
        <translation>L’étape suivante ou précédente, tant qu’aucun cercle n’est sélectionné</translation>
    </message>
    <message>
        <source>Arrow keys, Shift+arrow keys</source>
        <translation>Flèches, Maj+flèches</translation>
    </message>
    <message>
        <source>Turn the view a little, or more</source>
        <translation>Faire pivoter la vue un peu, ou davantage</translation>
    </message>
    <message>
        <source>Zoom in or out</source>
        <translation>Zoom avant ou arrière</translation>
    </message>
    <message>
        <source>The view from in front again</source>
        <translation>De nouveau la vue de face</translation>
    </message>
    <message>
        <source>The proof step by step, or whole</source>
        <translation>La démonstration pas à pas, ou entière</translation>
    </message>
    <message>
        <source>The next step</source>
        <translation>L’étape suivante</translation>
    </message>
    <message>
        <source>The previous step</source>
        <translation>L’étape précédente</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Ce qu’elles font</translation>
    </message>
</context>
<context>
    <name>TStartupMessages</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); start the program from a desktop session, or without a screen on a virtual display: xvfb-run monge-circles.</source>
        <translation>aucun affichage trouvé (les variables DISPLAY et WAYLAND_DISPLAY ne sont pas définies)&#xa0;; lancez le programme depuis une session de bureau, ou, sans écran, sur un affichage virtuel&#xa0;: xvfb-run monge-circles.</translation>
    </message>
    <message>
        <source>this is a Wayland session and Qt&apos;s Wayland platform plugin is not installed: install the package qt6-wayland, or run the program with QT_QPA_PLATFORM=xcb.</source>
        <translation>ceci est une session Wayland et le module de plateforme Wayland de Qt n’est pas installé&#xa0;: installez le paquet qt6-wayland, ou lancez le programme avec QT_QPA_PLATFORM=xcb.</translation>
    </message>
    <message>
        <source>there is no display platform “%1” (set by QT_QPA_PLATFORM or -platform); the installed ones are: %2; unset QT_QPA_PLATFORM or choose one of them.</source>
        <translation>il n’existe pas de plateforme d’affichage «&#xa0;%1&#xa0;» (demandée par QT_QPA_PLATFORM ou -platform)&#xa0;; celles qui sont installées sont&#xa0;: %2&#xa0;; supprimez QT_QPA_PLATFORM ou choisissez l’une d’elles.</translation>
    </message>
    <message>
        <source>cannot open the X display “%1” (DISPLAY); start the program from a desktop session, or without a screen on a virtual display: xvfb-run monge-circles.</source>
        <translation>impossible d’ouvrir l’affichage X «&#xa0;%1&#xa0;» (DISPLAY)&#xa0;; lancez le programme depuis une session de bureau, ou, sans écran, sur un affichage virtuel&#xa0;: xvfb-run monge-circles.</translation>
    </message>
    <message>
        <source>no display platform could be started (%1).</source>
        <translation>aucune plateforme d’affichage n’a pu être démarrée (%1).</translation>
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
        <translation>Exporter la surface de dessin en %1</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>The link to this figure is copied.</source>
        <translation>Le lien vers cette figure est copié.</translation>
    </message>
    <message>
        <source>The link could not be copied; the address bar holds it.</source>
        <translation>Le lien n’a pas pu être copié ; il figure dans la barre d’adresse.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The figure in this link could not be read, so the surface starts empty: %1.</source>
        <translation>La figure de ce lien n’a pas pu être lue, la surface de dessin commence donc vide : %1.</translation>
    </message>
    <message>
        <source>circle %1 is not written as %1=x,y,r in whole numbers</source>
        <translation>le cercle %1 n’est pas écrit sous la forme %1=x,y,r en nombres entiers</translation>
    </message>
    <message>
        <source>the circles are not numbered 1, 2, 3 in order</source>
        <translation>les cercles ne sont pas numérotés 1, 2, 3 dans l’ordre</translation>
    </message>
    <message>
        <source>it has more than 3 circles</source>
        <translation>il contient plus de 3 cercles</translation>
    </message>
    <message>
        <source>circle %1 lies outside the range -1,000,000 to 1,000,000</source>
        <translation>le cercle %1 est hors de l’intervalle de -1 000 000 à 1 000 000</translation>
    </message>
    <message>
        <source>the radius of circle %1 lies outside the range 4 to 2,828,427</source>
        <translation>le rayon du cercle %1 est hors de l’intervalle de 4 à 2 828 427</translation>
    </message>
    <message>
        <source>Opened “%1”.</source>
        <translation>« %1 » ouvert.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>No circles yet: make three on the drawing surface, and each becomes the equator of a sphere.</source>
        <translation>Pas encore de cercle&#xa0;: tracez-en trois sur la surface de dessin, et chacun devient l’équateur d’une sphère.</translation>
    </message>
    <message>
        <source>TikZ</source>
        <translation>TikZ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The link&apos;s “%1” part was left out: %2.</source>
        <translation>La partie «&#xa0;%1&#xa0;» du lien a été ignorée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it names a view the page does not have</source>
        <translation>elle nomme une vue que la page n’a pas</translation>
    </message>
    <message>
        <source>it is not a whole number</source>
        <translation>ce n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>the steps go from 1 to 9</source>
        <translation>les étapes vont de 1 à 9</translation>
    </message>
    <message>
        <source>the page does not know it</source>
        <translation>la page ne la connaît pas</translation>
    </message>
    <message>
        <source>The link to this figure is copied, but it opens only on this computer: the page was opened from a file. Put the page on a web server for a link that works elsewhere.</source>
        <translation>Le lien vers cette figure est copié, mais il ne s’ouvre que sur cet ordinateur&#xa0;: la page a été ouverte depuis un fichier. Placez la page sur un serveur web pour un lien qui fonctionne ailleurs.</translation>
    </message>
    <message>
        <source>There is nothing to animate yet: make circles first.</source>
        <translation>Il n’y a encore rien à animer&#xa0;: créez d’abord des cercles.</translation>
    </message>
    <message>
        <source>The figure in this link could not be read, so the figure stays as it was: %1.</source>
        <translation>La figure de ce lien n’a pas pu être lue, la figure reste donc telle qu’elle était&#xa0;: %1.</translation>
    </message>
</context>
</TS>
