// The words of the Spanish content: neutral Latin American Spanish, "tú" for the students and
// "usted" for the teachers, as in the program's Spanish translation.

#include "Words.h"

namespace {

// Builds the Spanish word set for the program's content once and hands it out by reference.
// makeSpanish fills a ContentWords value field by field: the language code and speech voice, 22
// spoken prompts keyed by their aobj_ wav names, button and label texts, nine sample tasks, and
// the three HTML texts held in the constants at the top. spanishWords is the only function outside
// the anonymous namespace. It keeps the result in a function-local static, so makeSpanish runs on
// the first call and every later call returns that same object. Many strings must stay word for
// word equal to sentences quoted in the guide HTML, and to each other.
const char* const kGuideStart = R"html(
<h1>Guía del usuario de Stepwick</h1>
<p>Stepwick ayuda a los estudiantes a aprender el orden de los pasos de las tareas de todos los
días: lavarse las manos, hacer un sándwich, vestirse. Las imágenes de los pasos de una tarea se
mezclan y el estudiante las coloca, una por una y en el orden correcto, en casillas numeradas.
Stepwick dice en voz alta lo que muestra cada imagen, comprueba el orden, explica qué salió mal,
premia con estrellas cada tarea resuelta y guarda un registro de cada tarea. Está pensado para
estudiantes de educación especial y se puede usar con un mouse, con una pantalla táctil o con uno
o dos pulsadores.</p>

<nav><h2>Contenido</h2><ol>
<li><a href="#start">Primeros pasos</a></li>
<li><a href="#students">Estudiantes</a></li>
<li><a href="#activity">Una actividad de secuencia</a></li>
<li><a href="#access">Los cinco modos de acceso y los pulsadores</a></li>
<li><a href="#options">Opciones</a></li>
<li><a href="#review">Lección de repaso y video</a></li>
<li><a href="#pictures">Crear imágenes</a></li>
<li><a href="#tasks">Crear tareas</a></li>
<li><a href="#language">Su propia voz: Personalizar el idioma</a></li>
<li><a href="#recording">La grabación y el micrófono</a></li>
<li><a href="#results">Resultados</a></li>
<li><a href="#examples">Las tareas de ejemplo</a></li>
<li><a href="#files">Dónde guarda Stepwick sus archivos</a></li>
</ol></nav>

<h2 id="start">1. Primeros pasos</h2>
<p>El menú principal muestra el logotipo del programa y siete botones redondos:</p>
<table>
<tr><th>Botón</th><th>Qué hace</th></tr>
<tr><td>Comenzar</td><td>Elegir al estudiante que va a trabajar, después las tareas, y empezar la actividad.</td></tr>
<tr><td>Opciones</td><td>Ajustar cómo funciona la actividad para cada estudiante (vea <a href="#options">Opciones</a>).</td></tr>
<tr><td>Salir</td><td>Cerrar Stepwick. Todo ya está guardado.</td></tr>
<tr><td>Creador de tareas</td><td>Crear, cambiar, eliminar e imprimir tareas e imágenes, grabar narraciones y grabar
con su propia voz las frases que dice el programa.</td></tr>
<tr><td>Ver datos / Eliminar / Agregar estudiante</td><td>Agregar y quitar estudiantes y ver sus resultados.</td></tr>
<tr><td>Guía del usuario</td><td>Esta guía.</td></tr>
<tr><td>Créditos</td><td>Quién hizo las piezas con las que está hecho Stepwick.</td></tr>
</table>
<p><strong>La primera vez.</strong> La primera vez que se inicia, Stepwick mide con qué rapidez esta
computadora puede mover imágenes, para que las imágenes se deslicen a una velocidad cómoda. Un
mensaje breve lo explica; una imagen cruza la pantalla durante unos segundos y la pantalla se cierra
sola al terminar la medición. Más adelante puede cambiar la velocidad para cada estudiante
(Opciones, Opciones de imagen).</p>
<p>Al iniciarse el programa suena un gong una vez: una forma rápida de comprobar que los altavoces
están encendidos.</p>

<h2 id="students">2. Estudiantes</h2>
<p>Cada estudiante tiene sus propias opciones y sus propios resultados. El estudiante
<strong>teacher</strong> siempre está; úselo para hacer pruebas. Para "teacher" nunca se guardan
resultados.</p>
<ul>
<li><strong>Agregar un estudiante:</strong> en el menú principal, <em>Ver datos / Eliminar / Agregar estudiante</em>;
escriba el nombre y haga clic en <em>Agregar un estudiante</em>. Un nombre puede tener letras sin acentos ni ñ,
números, espacios, el guion bajo y el apóstrofo. El nuevo estudiante empieza con una copia de las opciones
del último estudiante elegido: configure bien a un estudiante y después agregue a los demás.</li>
<li><strong>Quitar un estudiante:</strong> en el mismo panel, haga clic en el nombre y después en
<em>Eliminar estudiante</em>. Stepwick pregunta antes; después se eliminan las opciones y los resultados
del estudiante.</li>
<li><strong>Iniciar sesión:</strong> haga clic en <em>Comenzar</em> en el menú principal, en el nombre del
estudiante y después en <em>Continuar</em>.</li>
</ul>

<h2 id="activity">3. Una actividad de secuencia</h2>
<h3>Elegir las tareas</h3>
<p>Después de iniciar sesión, la ventana <em>Tareas</em> muestra las tareas de la biblioteca. Marque una o
varias tareas y haga clic en <em>Continuar</em>; se hacen en el orden de la lista. Las casillas "2 pasos" a
"10 pasos" encima de la lista muestran u ocultan tareas según su número de pasos; Stepwick recuerda esta
elección para cada estudiante.</p>
<h3>Lo que ve el estudiante</h3>
<p>El título de la tarea aparece en la parte superior de la pantalla. Las imágenes mezcladas están en una
fila (o en una columna) y debajo de ellas (o al lado) hay una fila de casillas vacías, numeradas 1, 2, 3 ...
con flechas entre ellas. El estudiante lleva las imágenes a las casillas en el orden de la tarea. Una línea en
la parte inferior de la pantalla muestra quién inició sesión y cómo se eligen las imágenes.</p>
<p>Antes de empezar la tarea, Stepwick dice "Pon las imágenes en el orden correcto para", seguido de la
introducción grabada de la tarea, y explica cómo se elige una imagen (esto se puede desactivar).</p>
<p>El botón amarillo <em>Volver al menú de tareas</em>, arriba a la derecha, termina la actividad en cualquier
momento; la tarea se registra entonces como no terminada. Los botones <em>Repasar</em> y <em>Ver video</em>
(o <em>Leer cuento</em>), arriba a la izquierda, aparecen cuando las opciones del estudiante los piden.</p>
<h3>Comprobación y recompensas</h3>
<p>Según las opciones, Stepwick comprueba cada imagen en cuanto se coloca, o espera a que todas las
casillas estén llenas y entonces dice "Veamos cómo te fue.": una mano señala cada imagen que está en una
casilla equivocada, Stepwick dice que no va ahí y la imagen vuelve arriba. Cuando todas las imágenes están
bien, la tarea está resuelta. La pantalla de recompensa muestra una marca de verificación, toca una melodía
corta y dibuja estrellas:</p>
<table>
<tr><th>Errores en la tarea</th><th>Estrellas</th></tr>
<tr><td>ninguno</td><td>5</td></tr>
<tr><td>por lo menos uno, pero no más que pasos tiene la tarea</td><td>4</td></tr>
<tr><td>más que pasos tiene la tarea</td><td>3</td></tr>
</table>
<p>Después, un menú ofrece <em>Siguiente tarea</em>, <em>La misma tarea otra vez</em> (mezclada de nuevo) y
<em>Menú de tareas</em>. Después de la última tarea elegida, Siguiente tarea vuelve a empezar por la primera.</p>

<h2 id="access">4. Los cinco modos de acceso y los pulsadores</h2>
<p>Los pulsadores llegan a Stepwick como teclas: la tecla <span class="key">Espacio</span> hace avanzar el
barrido (mueve el resaltado) y la tecla <span class="key">Enter</span> elige; un clic del mouse también elige.
Cualquier interfaz de pulsadores que envíe Espacio y Enter, o un clic del mouse, funciona con Stepwick. El modo
de acceso de cada estudiante se elige en <em>Opciones, Pulsador / mouse</em>.</p>
<table>
<tr><th>Modo</th><th>Cómo elige el estudiante una imagen</th></tr>
<tr><td>1. Barrido paso a paso con dos pulsadores</td><td>El primer pulsador (<span class="key">Espacio</span>) mueve
un resaltado a rayas de una imagen a otra; el segundo pulsador (<span class="key">Enter</span>) o un clic del mouse
elige la imagen resaltada, que se desliza a la siguiente casilla vacía. No pasa nada en el tablero hasta que
se presiona por primera vez el primer pulsador.</td></tr>
<tr><td>2. Pantalla táctil o clic del mouse</td><td>El estudiante hace clic en una imagen o la toca; la imagen se
desliza a la siguiente casilla vacía.</td></tr>
<tr><td>3. Barrido automático con un pulsador</td><td>El resaltado avanza solo cada pocos segundos (de 1 a 10, según
el control deslizante); al presionar el pulsador (<span class="key">Enter</span> o <span class="key">Espacio</span>)
o hacer clic se elige la imagen resaltada.</td></tr>
<tr><td>4. Arrastrar y soltar</td><td>El estudiante arrastra una imagen con el mouse y la suelta sobre una
casilla.</td></tr>
<tr><td>5. Un clic para tomar, un clic para soltar</td><td>Un clic toma la imagen, la imagen sigue al mouse y un
segundo clic la deja en una casilla.</td></tr>
</table>
<p>Con los modos 1 a 3 se puede volver a elegir una imagen que ya está en una casilla: vuelve a la fila de
arriba. Con el barrido, una flecha verde muestra la casilla a la que irá la imagen. Si el estudiante no hace
nada durante un rato, oye un breve recordatorio para que presione el pulsador.</p>

<h2 id="options">5. Opciones</h2>
<p>El botón <em>Opciones</em> del menú principal muestra las opciones del estudiante que inició sesión; la lista de
la izquierda cambia a otro estudiante. El botón <em>Listo</em> de cada panel guarda en el acto.
<em>Resumen de las opciones de ...</em> muestra todos los ajustes de un estudiante con palabras sencillas.</p>
<table>
<tr><th>Panel</th><th>Qué se puede ajustar</th></tr>
<tr><td>Pulsador / mouse</td><td>El modo de acceso (ver arriba) y el intervalo del barrido automático.</td></tr>
<tr><td>Respuesta</td><td>Comprobar cada imagen en cuanto se coloca, o esperar a que todas estén colocadas y
entonces comprobarlas todas.</td></tr>
<tr><td>Presentación de la tarea</td><td>Cómo se mezclan las imágenes (al azar, siempre desordenadas o siempre en
orden, útil para un primer intento); el color de fondo (negro, rojo, verde, azul, morado o blanco); la dirección
(de izquierda a derecha, de arriba abajo o de derecha a izquierda); y si las casillas tienen número o están en
blanco.</td></tr>
<tr><td>Opciones de imagen</td><td>Si el título de cada imagen se muestra sobre ella, y con qué rapidez se mueven
las imágenes. <em>Mostrar velocidad</em> mueve un cuadro amarillo a la velocidad elegida; <em>Más rápido</em> y
<em>Más lento</em> la cambian; <em>Restablecer velocidad</em> vuelve a medir la computadora. Un número mayor es
más lento.</td></tr>
<tr><td>Opciones de audio</td><td>Si se explica en voz alta el modo de acceso antes de cada tarea, y si se
reproducen las narraciones de las imágenes.</td></tr>
<tr><td>Video y lección de repaso</td><td>Si la lección de repaso y el video de la tarea se muestran antes de cada
tarea, y si sus botones aparecen durante la tarea.</td></tr>
<tr><td>Pantalla de recompensa</td><td>Mostrar las estrellas, o solo una marca de verificación y "Muy bien."</td></tr>
<tr><td>Inicio asistido</td><td>Para cada número de pasos, qué pasos coloca la computadora antes de que empiece el
estudiante. Una tarea de cinco pasos con tres pasos colocados se convierte en un ejercicio de dos pasos: una
manera suave de empezar. Siempre queda por lo menos un paso de cada longitud para el estudiante.</td></tr>
</table>
<div class="note">Un buen primer ajuste para un estudiante nuevo: modo 2 (mouse o pantalla táctil), respuesta
después de cada imagen, imágenes siempre desordenadas, títulos activados, narración activada, la recompensa
activada, y solo tareas cortas (marque solo "2 pasos" y "3 pasos" en la ventana Tareas).</div>

<h2 id="review">6. Lección de repaso y video</h2>
<p>La <strong>lección de repaso</strong> muestra las imágenes de la tarea ya en el orden correcto. Una mano señala
cada una por turno mientras Stepwick dice "Vamos a aprender a" y la introducción de la tarea, después "primero"
y "después", cada uno seguido de la narración de la imagen, y al final "Ahora es tu turno". La palabra de la
parte superior de la pantalla de la lección ("Repaso") se puede cambiar en Personalizar el idioma.</p>
<p>Una tarea puede tener un <strong>video</strong> (avi, mpg o wmv). Se reproduce en un televisor en el centro de
la pantalla; los botones de abajo ponen el video en pausa, lo reproducen, lo rebobinan o lo saltan. Antes del
video, Stepwick dice "Veamos un video sobre cómo" seguido de la introducción de la tarea. En la edición Larkin el
video se presenta como un cuento.</p>

<h2 id="pictures">7. Crear imágenes</h2>
<p>Cada paso de una tarea es una imagen de la biblioteca de imágenes. <strong>Una imagen debe agregarse antes de
poder usarla en una tarea.</strong> En el Creador de tareas, haga clic en <em>Agregar, modificar o eliminar una
imagen</em>. El asistente de imágenes tiene tres pasos:</p>
<ol>
<li><strong>Describir la imagen.</strong> Dele una categoría (por ejemplo Higiene) y una descripción (por ejemplo
"Cepillarse los dientes"). La descripción se muestra sobre la imagen durante la tarea. También puede escribir
cómo debe decirla el sintetizador de voz, si de otro modo la pronunciaría mal.</li>
<li><strong>Elegir el archivo de imagen:</strong> un archivo JPEG o BMP. Una fotografía del propio cepillo de
dientes o de la cocina del estudiante suele funcionar mejor. Las imágenes se muestran en un marco de 4:3 (por
ejemplo de 400 x 300 píxeles); muestre una sola acción por imagen, con un fondo liso.</li>
<li><strong>Grabar una narración</strong> (opcional): haga clic en <em>Iniciar grabación</em>, diga el paso y haga
clic en <em>Detener grabación</em>. Dígalo de modo que encaje tanto en "primero, ..." como en "... no va aquí,
inténtalo de nuevo", por ejemplo "cepillarse los dientes". Una grabación dura como máximo 15 segundos. Sin
grabación, Stepwick dice el texto con su sintetizador de voz.</li>
</ol>
<p>Una imagen que usa alguna tarea no se puede eliminar; primero quítela de las tareas.</p>

<h2 id="tasks">8. Crear tareas</h2>
<p>En el Creador de tareas, haga clic en <em>Agregar, modificar, imprimir o eliminar una tarea de secuencia</em>.
El asistente de tareas tiene cuatro pasos:</p>
<ol>
<li><strong>Describir la actividad</strong> (por ejemplo "Hacer huevos revueltos") y darle una categoría (por
ejemplo "Cocina"). Dos tareas pueden tener la misma descripción solo si su categoría o su número de pasos es
distinto.</li>
<li><strong>Agregar imágenes a la tarea:</strong> haga clic en una imagen de la lista y después en <em>Pegar
imagen</em> en el siguiente paso vacío. Una tarea tiene de 2 a 10 pasos.</li>
<li><strong>Un video</strong> (opcional): elija un archivo avi, mpg o wmv, véalo o quítelo.</li>
<li><strong>Grabar una introducción</strong> (opcional, pero recomendado). Se dice después de "Pon las imágenes en
el orden correcto para", así que grabe solo el nombre de la tarea, por ejemplo "hacer huevos revueltos".
Después haga clic en <em>Guardar la tarea y salir</em>.</li>
</ol>
<p><em>Imprimir las imágenes de la tarea</em> imprime las imágenes de una tarea, una por página, para hacer una
versión en papel del ejercicio. Al eliminar una tarea nunca se eliminan sus imágenes.</p>

<h2 id="language">9. Su propia voz: Personalizar el idioma</h2>
<p>Las 22 frases que dice Stepwick ("Veamos cómo te fue.", "Sigue intentándolo, tú puedes", las recompensas,
las opciones del menú ...) se pueden grabar de nuevo con su propia voz o en otro idioma. En el Creador de
tareas, haga clic en <em>Personalizar el idioma</em>, haga clic en una frase (el panel explica cuándo se usa),
haga clic en el botón de grabar y hable con claridad. <em>Reproducir</em> le permite escucharla;
<em>Volver a la grabación original</em> recupera la grabación que traía Stepwick. El cuadro de abajo contiene la
palabra que se muestra en la parte superior de la lección de repaso.</p>

<h2 id="recording">10. La grabación y el micrófono</h2>
<p>Un micrófono se conecta a la computadora con un conector USB o con un conector de 3,5 mm (1/8 de pulgada).
Muchos micrófonos tienen un interruptor de encendido en la base: asegúrese de que esté encendido. Si una
grabación se oye en silencio, haga clic en <em>Solución de problemas</em>: revise el conector, elija el micrófono
como dispositivo de grabación en la configuración de sonido de la computadora y suba su nivel (el botón
<em>Abrir la configuración de sonido del micrófono</em> abre la configuración de sonido).</p>

<h2 id="results">11. Resultados</h2>
<p>Cada tarea que hace un estudiante (salvo "teacher") se registra en cuanto se resuelve o se deja con el botón
de salida, en dos archivos con el nombre del estudiante, la más reciente primero:</p>
<ul>
<li>un informe sencillo (<code>nombre.sta</code>): la fecha y la hora, la tarea, si se terminó, el modo de acceso,
el número de pasos, el número de errores, el número de pasos colocados de antemano, el porcentaje de acierto
(pasos divididos entre pasos más errores) y el tiempo empleado;</li>
<li>una hoja de cálculo (<code>nombre.csv</code>) con los mismos valores en columnas, para gráficos e informes
escolares.</li>
</ul>
<p>Los textos fijos de estos archivos están siempre en inglés (por ejemplo "Task Time" o "The student finished
sequencing this task"), sea cual sea el idioma del programa, para que todos los archivos de resultados se lean
igual.</p>
<p>Para verlos: en el menú principal, <em>Ver datos / Eliminar / Agregar estudiante</em>, haga clic en el estudiante
y después en <em>Informe sencillo</em> o <em>Hoja de cálculo</em>.</p>

<h2 id="examples">12. Las tareas de ejemplo</h2>
<p>Stepwick trae una pequeña biblioteca de tareas para poder usarlo desde el primer momento. Cada paso tiene una
imagen, una narración y una descripción, y cada tarea tiene una introducción grabada. Cámbielas o úselas como
modelo para las suyas.</p>
<table>
<tr><th>Tarea</th><th>Categoría</th><th>Pasos</th><th>Los pasos en orden</th></tr>
)html";

// Together with kGuideStart this forms the guide. kGuideStart stops right after the header row of
// the sample-task table, leaving the table open, and this text begins with the closing tag. The
// two are therefore meant to be joined with guideStart first, with any rows for that table placed
// between them; with nothing between them the table has only its header. The codes es and en
// quoted in the last paragraph have the same form as the language field set in makeSpanish.
const char* const kGuideEnd = R"html(</table>

<h2 id="files">13. Dónde guarda Stepwick sus archivos</h2>
<p>Todas las tareas, imágenes, grabaciones, opciones y resultados son archivos comunes en una carpeta de
datos:</p>
<ul>
<li>normalmente <code>~/.local/share/stepwick</code> en la carpeta personal del usuario, que se llena con la
biblioteca de ejemplo la primera vez que se inicia Stepwick;</li>
<li>o la carpeta indicada al iniciar el programa: <code>stepwick --app-folder CARPETA</code> (por ejemplo una
carpeta compartida para toda una clase);</li>
<li>o la propia carpeta del programa, cuando se usa una copia de Stepwick desde una memoria USB junto con sus
datos.</li>
</ul>
<table>
<tr><th>Archivos</th><th>Qué contienen</th></tr>
<tr><td><code>*.tsk</code></td><td>tareas</td></tr>
<tr><td><code>*.stp</code>, con las imágenes que nombran</td><td>imágenes</td></tr>
<tr><td><code>pic_*.wav</code>, <code>intro_*.wav</code></td><td>narraciones e introducciones</td></tr>
<tr><td><code>nombre.lgn</code></td><td>las opciones de un estudiante</td></tr>
<tr><td><code>nombre.sta</code>, <code>nombre.csv</code></td><td>los resultados de un estudiante</td></tr>
<tr><td><code>aobj_*</code></td><td>las imágenes, los sonidos y los textos del propio programa</td></tr>
</table>
<p>Para hacer una copia de seguridad de todo, copie la carpeta completa. Para llevar una tarea a otra
computadora, copie su archivo <code>.tsk</code>, los archivos <code>.stp</code> de sus imágenes, sus imágenes y sus
grabaciones.</p>
<p>Stepwick se muestra en el idioma del escritorio cuando lo tiene (inglés y español); <code>stepwick --language
es</code> o <code>--language en</code> elige uno. Una carpeta de datos creada en español funciona igual con el
programa en inglés, y al revés.</p>
)html";

// Credits page as HTML, assigned to credits and shown under creditsTitle. Its voice section says
// the bundled phrases use the Latin American Spanish voice, which is the es-419 voice set in
// makeSpanish, so changing the voice means changing this text too. Like the two guide texts, it is
// a raw string literal: quotes and accented letters need no escaping. The text must not contain a
// closing parenthesis followed by html and a double quote, since that sequence ends the literal.
const char* const kCredits = R"html(
<h1>Créditos</h1>
<p>Stepwick es un programa educativo para estudiantes que aprenden el orden de los pasos de las tareas de todos
los días. Sus imágenes, sonidos, melodías, tareas de ejemplo y este texto se hicieron para él. Está construido con
la ayuda del software libre y de las fuentes que siguen; gracias a todas las personas que trabajan en ellos.</p>

<h2>Software</h2>
<table>
<tr><th>Componente</th><th>Qué hace en Stepwick</th><th>Licencia</th></tr>
<tr><td>Qt 6 (The Qt Company y el Qt Project)</td><td>ventanas, imágenes, impresión, reproducción de sonido y
video</td><td>GNU Lesser General Public License, versión 3</td></tr>
<tr><td>eSpeak NG (Jonathan Duddington, Reece H. Dunn y colaboradores)</td><td>el sintetizador de voz; su voz dice
las frases y narraciones incluidas, y los pasos que no tienen grabación</td>
<td>GNU General Public License, versión 3 o posterior</td></tr>
<tr><td>libsndfile (Erik de Castro Lopo y colaboradores)</td><td>lectura y escritura de archivos de
sonido</td><td>GNU Lesser General Public License, versión 2.1 o posterior</td></tr>
<tr><td>GIFLIB (Eric S. Raymond y colaboradores)</td><td>escritura de las imágenes GIF del puntero de barrido y de
las flechas cuando se crea el contenido de Stepwick</td><td>MIT License</td></tr>
<tr><td>GStreamer (el equipo de GStreamer)</td><td>reproducción de videos y sonido a través de Qt
Multimedia</td><td>GNU Lesser General Public License, versión 2.1 o posterior</td></tr>
</table>

<h2>Fuentes y pictogramas</h2>
<table>
<tr><th>Fuente</th><th>Se usa para</th><th>Licencia</th></tr>
<tr><td>DejaVu Sans (el equipo de las fuentes DejaVu, basada en Bitstream Vera)</td><td>todas las letras de los
botones y de las imágenes</td><td>licencia Bitstream Vera Fonts Copyright, con los cambios de DejaVu en el dominio
público</td></tr>
<tr><td>Noto Color Emoji (Google)</td><td>los pictogramas de las imágenes de las tareas de ejemplo, las manos que
señalan y varios botones</td><td>SIL Open Font License, versión 1.1 (la fuente); Apache License 2.0 (sus imágenes y
herramientas)</td></tr>
</table>

<h2>Voz</h2>
<p>Las frases incluidas, las narraciones y las introducciones de las tareas de ejemplo las dice la voz de español
latinoamericano de eSpeak NG. Los maestros pueden reemplazar cada una de ellas por sus propias grabaciones (vea la
Guía del usuario, "Su propia voz").</p>

<h2>Sonidos e imágenes</h2>
<p>El gong, el sonido de las estrellas, las melodías de recompensa, el clic de una imagen al soltarla y la melodía
del video de ejemplo se sintetizaron para Stepwick. Todas las imágenes se dibujaron para Stepwick con Qt, usando
las fuentes de arriba.</p>
)html";

// Fills one ContentWords by assigning its fields in turn and returns it. It takes no input and has
// no branches, so every call builds identical words. Being in the anonymous namespace, it can only
// be called from this file, and here only spanishWords calls it.
ContentWords makeSpanish() {
    // Starts default-constructed, so any field not assigned below keeps whatever default
    // ContentWords gives it. In the prompt pairs below, each aobj_ wav name maps to the sentence
    // it speaks. aobj_doesnt_go_here has no subject because, as the guide explains, a step
    // narration such as "cepillarse los dientes" is said in front of it; aobj_this_doesnt_go_here
    // is the form that stands alone.
    ContentWords w;
    // The short code es is the one the guide offers as --language es. The voice below uses the
    // longer regional tag es-419 instead.
    w.language = QStringLiteral("es");
    // Latin American Spanish, clear and a little slower than usual.
    w.voice = SpeechVoice{QStringLiteral("es-419"), 140, 48};
    // The same words as the program's Spanish translation of the prompts (context "Prompts").
    w.prompts = {
        {QStringLiteral("aobj_access_1.wav"),
         QStringLiteral("Presiona el primer pulsador para pasar de una imagen a otra.  Presiona el segundo pulsador "
                        "para elegir la imagen")},
        {QStringLiteral("aobj_access_2.wav"),
         QStringLiteral("Haz clic en la imagen, o tócala en la pantalla táctil, para elegirla.")},
        {QStringLiteral("aobj_access_3.wav"),
         QStringLiteral("Presiona el pulsador cuando llegue a la imagen que quieres elegir")},
        {QStringLiteral("aobj_access_4.wav"),
         QStringLiteral("Arrastra la imagen y suéltala en un lugar de la secuencia")},
        {QStringLiteral("aobj_access_5.wav"),
         QStringLiteral("Haz clic en la imagen para tomarla. Mueve el mouse para mover la imagen. Haz clic otra vez "
                        "para soltarla.")},
        {QStringLiteral("aobj_how_did.wav"), QStringLiteral("Veamos cómo te fue.")},
        {QStringLiteral("aobj_this_doesnt_go_here.wav"), QStringLiteral("Esto no va aquí, inténtalo de nuevo")},
        {QStringLiteral("aobj_doesnt_go_here.wav"), QStringLiteral("no va aquí, inténtalo de nuevo")},
        {QStringLiteral("aobj_keep_trying.wav"), QStringLiteral("Sigue intentándolo, tú puedes")},
        {QStringLiteral("aobj_lets_learn.wav"), QStringLiteral("Vamos a aprender a")},
        {QStringLiteral("aobj_first_is.wav"), QStringLiteral("primero")},
        {QStringLiteral("aobj_next_is.wav"), QStringLiteral("después")},
        {QStringLiteral("aobj_your_turn.wav"), QStringLiteral("Ahora es tu turno")},
        {QStringLiteral("aobj_reward3.wav"), QStringLiteral("Buen trabajo, tienes 3 estrellas")},
        {QStringLiteral("aobj_reward4.wav"), QStringLiteral("Excelente, tienes 4 estrellas")},
        {QStringLiteral("aobj_reward5.wav"), QStringLiteral("Perfecto, tienes 5 estrellas")},
        {QStringLiteral("aobj_video.wav"), QStringLiteral("Veamos un video sobre cómo")},
        {QStringLiteral("aobj_arrange.wav"), QStringLiteral("Pon las imágenes en el orden correcto para")},
        {QStringLiteral("aobj_very_good.wav"), QStringLiteral("Muy bien.")},
        {QStringLiteral("aobj_next_activity.wav"), QStringLiteral("Siguiente tarea")},
        {QStringLiteral("aobj_same_activity.wav"), QStringLiteral("La misma tarea otra vez")},
        {QStringLiteral("aobj_activity_selection.wav"), QStringLiteral("Menú de tareas")},
    };
    // The prompts list just above has 22 entries, matching the 22 recordable phrases the guide's
    // Personalizar el idioma section states. Its three reward sentences give 3, 4 and 5 stars,
    // like the guide's star table, so any change there must be reflected in both places.
    // larkinVideoPrompt is the Larkin-edition counterpart of aobj_video; the guide says that
    // edition presents the video as a story. Like aobj_video, it ends on cómo so a task
    // introduction can follow, for example "Leamos un cuento sobre cómo plantar una semilla".
    w.larkinVideoPrompt = QStringLiteral("Leamos un cuento sobre cómo");
    // Wording of the brief reminder the guide says an idle student hears. Like larkinVideoPrompt
    // and reviewWord, it sits outside the prompts list and so has no aobj_ file name here.
    w.pressTheSwitch = QStringLiteral("Presiona el pulsador.");
    // The guide states this word at the top of the review lesson in section 6 of kGuideStart and
    // says it can be changed in Personalizar el idioma, so keep the two in step.
    w.reviewWord = QStringLiteral("Repaso");

    // playVideo and readStory are the two labels the guide gives for the same top-left button
    // ("Ver video", or "Leer cuento"). startReview matches the guide's Repasar button.
    w.playVideo = QStringLiteral("Ver video");
    w.readStory = QStringLiteral("Leer cuento");
    w.startReview = QStringLiteral("Repasar");
    // Only the review's stop label; the guide never quotes "Detener" on its own, only within
    // "Detener grabación".
    w.stopReview = QStringLiteral("Detener");
    // Same wording as the yellow button named in the guide's activity section, which ends the
    // activity at any moment.
    w.backToTasks = QStringLiteral("Volver al menú de tareas");
    // nextTask, sameTaskAgain and taskMenu repeat, word for word, the aobj_next_activity,
    // aobj_same_activity and aobj_activity_selection prompts, so the spoken menu choice and the
    // written button agree. Change each one together with its prompt, and with the guide, which
    // quotes all three.
    w.nextTask = QStringLiteral("Siguiente tarea");
    w.sameTaskAgain = QStringLiteral("La misma tarea otra vez");
    w.taskMenu = QStringLiteral("Menú de tareas");
    // pause, play, rewind and skip are the four video controls the guide describes below the
    // television: pausing, playing, rewinding and skipping.
    w.pause = QStringLiteral("Pausa");
    w.play = QStringLiteral("Reproducir");
    w.rewind = QStringLiteral("Rebobinar");
    w.skip = QStringLiteral("Saltar");
    // startRecording and stopRecording are the two labels the picture wizard steps in kGuideStart
    // tell the teacher to click.
    w.startRecording = QStringLiteral("Iniciar grabación");
    w.stopRecording = QStringLiteral("Detener grabación");
    // Same text as play, but a separate field, so rewording one leaves the other unchanged.
    w.playRecording = QStringLiteral("Reproducir");
    // Seven labels, in the same order as the rows of the guide's main-menu table, which also
    // states there are seven buttons; adding or removing one makes that count wrong. The fifth
    // label has two \n breaks, splitting it into three lines, where the guide writes it on one
    // line with slashes.
    w.mainMenu = {QStringLiteral("Comenzar"),
                  QStringLiteral("Opciones"),
                  QStringLiteral("Salir"),
                  QStringLiteral("Creador de tareas"),
                  QStringLiteral("Ver datos /\nEliminar /\nAgregar estudiante"),
                  QStringLiteral("Guía del usuario"),
                  QStringLiteral("Créditos")};

    // Lowercase edition names; the guide's video section uses the same wording, "edición Larkin".
    w.kestrelEdition = QStringLiteral("edición Kestrel");
    w.larkinEdition = QStringLiteral("edición Larkin");
    w.tagline = QStringLiteral("Las tareas de cada día, paso a paso");
    w.pictureMissing = QStringLiteral("Falta la imagen");
    // Connector labels worded as in the guide's microphone section, including the decimal comma in
    // 3,5 mm.
    w.usbConnector = QStringLiteral("Conector USB");
    w.jackConnector = QStringLiteral("Conector de 3,5 mm");

    // The same tasks, pictograms and files as the English library; the introductions complete
    // "Pon las imágenes en el orden correcto para ...", "Vamos a aprender a ..." and "Veamos un
    // video sobre cómo ...".
    w.tasks = {
        {QStringLiteral("Enviar una carta"),
         QStringLiteral("Mandados"),
         QStringLiteral("enviar una carta"),
         QStringLiteral("letter"),
         {demoStep("Meter la carta en el sobre", "📄 ➡️ ✉️"),
          demoStep("Echar la carta en el buzón", "✉️ 📮")}},
        {QStringLiteral("Ir a dormir"),
         QStringLiteral("Rutina diaria"),
         QStringLiteral("ir a dormir"),
         QStringLiteral("bed"),
         {demoStep("Ponerse el pijama", "🥱 👚"), demoStep("Leer un cuento antes de dormir", "📖 🧸"),
          demoStep("Apagar la luz y dormir", "🌙 🛌")}},
        {QStringLiteral("Lavarse las manos"),
         QStringLiteral("Higiene"),
         QStringLiteral("lavarse las manos"),
         QStringLiteral("hands"),
         {demoStep("Abrir el agua", "🚰"), demoStep("Ponerse jabón en las manos", "🧼 🤲"),
          demoStep("Frotarse las manos con espuma", "👐 🫧"), demoStep("Secarse las manos", "🧻 🙌")}},
        {QStringLiteral("Cepillarse los dientes"),
         QStringLiteral("Higiene"),
         QStringLiteral("cepillarse los dientes"),
         QStringLiteral("teeth"),
         {demoStep("Tomar el cepillo de dientes", "🪥"), demoStep("Ponerle pasta de dientes", "🧴 🪥"),
          demoStep("Cepillarse los dientes", "😁 🪥"), demoStep("Enjuagarse la boca", "💧 👄"),
          demoStep("Guardar el cepillo de dientes", "🪥 🥛")}},
        {QStringLiteral("Hacer un sándwich"),
         QStringLiteral("Cocina"),
         QStringLiteral("hacer un sándwich"),
         QStringLiteral("sandwich"),
         {demoStep("Tomar dos rebanadas de pan", "🍞 🍞"), demoStep("Untar la mantequilla", "🧈 🔪"),
          demoStep("Agregar el queso", "🧀"), demoStep("Agregar lechuga y tomate", "🥬 🍅"),
          demoStep("Poner el pan encima", "⬇️ 🍞"), demoStep("Comerse el sándwich", "🥪 😋")}},
        {QStringLiteral("Plantar una semilla"),
         QStringLiteral("Jardín"),
         QStringLiteral("plantar una semilla"),
         QStringLiteral("seed"),
         {demoStep("Llenar la maceta con tierra", "🟫 ➡️ 🪣"),
          demoStep("Hacer un hoyo con el dedo", "☝️ 🕳️"), demoStep("Echar la semilla", "🫘"),
          demoStep("Cubrir la semilla con tierra", "🤲 🟫"), demoStep("Regar la semilla", "💦 🪣"),
          demoStep("Poner la maceta al sol", "🪣 ☀️"), demoStep("Verla crecer", "🌱 😊")},
         true},
        {QStringLiteral("Vestirse"),
         QStringLiteral("Ropa"),
         QStringLiteral("vestirse"),
         QStringLiteral("dressed"),
         {demoStep("Ponerse la ropa interior", "🩲"), demoStep("Ponerse la camisa", "👕"),
          demoStep("Ponerse los pantalones", "👖"), demoStep("Ponerse los calcetines", "🧦"),
          demoStep("Ponerse los zapatos", "👟"), demoStep("Ponerse el abrigo", "🧥"),
          demoStep("Ponerse la bufanda", "🧣"), demoStep("Ponerse la gorra", "🧢")}},
        {QStringLiteral("Poner la mesa"),
         QStringLiteral("Hogar"),
         QStringLiteral("poner la mesa"),
         QStringLiteral("table"),
         {demoStep("Limpiar la mesa", "🧽"), demoStep("Poner los platos", "🍽️"),
          demoStep("Poner un tenedor y un cuchillo junto a cada plato", "🍴"), demoStep("Poner las cucharas", "🥄"),
          demoStep("Poner los vasos", "🥤"), demoStep("Doblar las servilletas", "🧻"),
          demoStep("Poner el pan en el centro", "🥖 🧺"), demoStep("Servir agua en los vasos", "🚰 🥛"),
          demoStep("Llamar a todos a comer", "📣 🪑")}},
        {QStringLiteral("Rutina de la mañana"),
         QStringLiteral("Rutina diaria"),
         QStringLiteral("prepararse por la mañana"),
         QStringLiteral("morning"),
         {demoStep("Despertarse", "⏰"), demoStep("Ir al baño", "🚽"), demoStep("Ducharse", "🚿"),
          demoStep("Vestirse", "👕 👖"), demoStep("Peinarse", "💇"), demoStep("Desayunar", "🥣"),
          demoStep("Cepillarse los dientes", "🪥"), demoStep("Preparar la mochila", "🎒"),
          demoStep("Ponerse el abrigo", "🧥"), demoStep("Tomar el autobús", "🚌")}},
    };
    // The nine tasks above have 2, 3, 4, 5, 6, 7, 8, 9 and 10 steps in that order, one for each
    // length the guide's 2 pasos to 10 pasos filters cover. Each third field is a lowercase
    // infinitive phrase, so it completes the prompts, for example "Pon las imágenes en el orden
    // correcto para enviar una carta". That is why Rutina de la mañana uses "prepararse por la
    // mañana". This caption equals the title of Plantar una semilla, the only task given the
    // trailing true, so renaming that task means changing this string as well.
    w.videoCaption = QStringLiteral("Plantar una semilla");

    // guideTitle repeats the h1 heading inside kGuideStart. creditsTitle is longer than the plain
    // Créditos heading inside kCredits.
    w.guideTitle = QStringLiteral("Guía del usuario de Stepwick");
    w.creditsTitle = QStringLiteral("Créditos de Stepwick");
    // The three HTML bodies come from the constants at the top of this file. guideStart and
    // guideEnd stay separate fields because the sample-task table is left open between them, as
    // described at kGuideEnd.
    w.guideStart = kGuideStart;
    w.guideEnd = kGuideEnd;
    w.credits = kCredits;
    // Starts with a space and carries em tags, so it fits straight after a task title inside the
    // guide's HTML without a separator. Shown as plain text, the tags would appear literally.
    w.withVideo = QStringLiteral(" <em>(con un video corto)</em>");
    // Returned by value; spanishWords keeps it in its static.
    return w;
}

}  // namespace

// Returns the Spanish word set as a const reference. It is built only on the first call, and every
// call returns that same object.
const ContentWords& spanishWords() {
    // C++ runs this initialization once, even if several threads make the first call together. The
    // object lasts until static objects are destroyed at exit, so the returned reference stays
    // valid for the rest of the program. Because it is const, callers can read the words but never
    // change them.
    static const ContentWords words = makeSpanish();
    return words;
}
