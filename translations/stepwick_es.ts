<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccessProfileFile</name>
    <message>
        <location filename="../src/library/AccessProfileFile.cpp" line="+81"/>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; cannot be used as the name of an access profile.</source>
        <translation>&quot;%1&quot; no puede usarse como nombre de un perfil de acceso.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>the line holds a character that is not text</source>
        <translation>la línea contiene un carácter que no es texto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a section name must end with &quot;]&quot;</source>
        <translation>el nombre de una sección debe terminar con &quot;]&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a setting (name=value)</source>
        <translation>&quot;%1&quot; no es un ajuste (nombre=valor)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: &quot;%2&quot; is not a whole number</source>
        <translation>%1: &quot;%2&quot; no es un número entero</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 is outside %3 to %4</source>
        <translation>%1: %2 está fuera de %3 a %4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: &quot;%2&quot; is neither true nor false</source>
        <translation>%1: &quot;%2&quot; no es ni true ni false</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: &quot;%2&quot; is neither marquee nor a colour #rrggbb</source>
        <translation>%1: &quot;%2&quot; no es ni marquee ni un color #rrggbb</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The switch timing of %1 could not be read (%2). The standard settings are used; the file is left as it is until the options are saved.</source>
        <translation>No se pudo leer la temporización de pulsadores de %1 (%2). Se usan los ajustes estándar; el archivo se deja como está hasta que se guarden las opciones.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The switch timing of %1 was not saved: %1 is no longer in the data folder (the student was removed, perhaps at another computer).</source>
        <translation>La temporización de pulsadores de %1 no se guardó: %1 ya no está en la carpeta de datos (se eliminó al estudiante, quizá en otra computadora).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 starts with the standard switch timing: %2</source>
        <translation>%1 empieza con la temporización de pulsadores estándar: %2</translation>
    </message>
</context>
<context>
    <name>AccessSummary</name>
    <message>
        <location filename="../src/students/AccessSummary.cpp" line="+8"/>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the marquee</source>
        <translation>la marquesina</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Switch Timing:   </source>
        <translation>Temporización de pulsadores:   </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>as standard (every press counts at once)</source>
        <translation>estándar (cada pulsación cuenta enseguida)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a press counts after %1 ms</source>
        <translation>una pulsación cuenta tras %1 ms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>presses within %1 ms of the last are ignored</source>
        <translation>se ignoran las pulsaciones a menos de %1 ms de la anterior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>acts on release</source>
        <translation>actúa al soltar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 ms more on the first picture</source>
        <translation>%1 ms más en la primera imagen</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>timed scanning stops after %n round(s)</source>
        <translation>
            <numerusform>el barrido automático se detiene tras %n vuelta</numerusform>
            <numerusform>el barrido automático se detiene tras %n vueltas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>scanning waits for speech</source>
        <translation>el barrido espera a la voz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>says each highlighted picture</source>
        <translation>dice cada imagen resaltada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scans the buttons too</source>
        <translation>recorre también los botones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>highlight %1 pixels, %2</source>
        <translation>resaltado de %1 píxeles, %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>quiet reward</source>
        <translation>recompensa tranquila</translation>
    </message>
</context>
<context>
    <name>AppFolder</name>
    <message>
        <location filename="../src/app/AppFolderResolution.cpp" line="+22"/>
        <location line="+127"/>
        <source>--app-folder needs a folder after it.</source>
        <translation>--app-folder necesita el nombre de una carpeta a continuación.</translation>
    </message>
    <message>
        <location line="-113"/>
        <source>The program&apos;s default content was not found, so %1 cannot be filled. Reinstall the program, or start it with --app-folder DIR.</source>
        <translation>No se encontró el contenido predeterminado del programa, así que no se puede llenar %1. Vuelva a instalar el programa o inícielo con --app-folder CARPETA.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+112"/>
        <source>The data folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta de datos %1.</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>%1 is not a Stepwick data folder: it holds other files but no %2. To start a new classroom folder, name a folder that does not exist yet or an empty one, for example --app-folder ~/classroom.</source>
        <translation>%1 no es una carpeta de datos de Stepwick: contiene otros archivos, pero no %2. Para empezar una carpeta nueva para la clase, indique una carpeta que todavía no exista o una vacía, por ejemplo --app-folder ~/clase.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The data folder %1 does not exist.</source>
        <translation>La carpeta de datos %1 no existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+76"/>
        <source>The data folder %1 is a file, not a folder.</source>
        <translation>La carpeta de datos %1 es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>The data folder %1 cannot be written (%2). Choose a folder you can write to.</source>
        <translation>No se puede escribir en la carpeta de datos %1 (%2). Elija una carpeta en la que pueda escribir.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The folder for %1 cannot be made.</source>
        <translation>No se puede crear la carpeta para %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be copied to %2.</source>
        <translation>No se puede copiar %1 a %2.</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <location filename="../src/library/Categories.cpp" line="+86"/>
        <source>The category</source>
        <translation>La categoría</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the list holds more than %1 categories; &quot;%2&quot; was not added.</source>
        <translation>la lista tiene más de %1 categorías; no se agregó &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the list is full (%1 categories); &quot;%2&quot; was not added.</source>
        <translation>la lista está llena (%1 categorías); no se agregó &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <location filename="../src/library/DataFiles.cpp" line="+35"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>No file name was given.</source>
        <translation>No se indicó ningún nombre de archivo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is empty and cannot be stored.</source>
        <translation>%1 no tiene texto y no se puede guardar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 &quot;%2&quot; is not a number and cannot be stored.</source>
        <translation>%1 &quot;%2&quot; no es un número y no se puede guardar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 holds a line break and cannot be stored.</source>
        <translation>%1 contiene un salto de línea y no se puede guardar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 &quot;%2&quot; holds a comma and cannot be stored.</source>
        <translation>%1 &quot;%2&quot; contiene una coma y no se puede guardar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 &quot;%2&quot; starts or ends with a blank and cannot be stored.</source>
        <translation>%1 &quot;%2&quot; empieza o termina con un espacio y no se puede guardar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 &quot;%2&quot; starts with a double quote and cannot be stored.</source>
        <translation>%1 &quot;%2&quot; empieza con comillas dobles y no se puede guardar.</translation>
    </message>
</context>
<context>
    <name>DataFolderLocks</name>
    <message numerus="yes">
        <location filename="../src/library/DataFolderLocks.cpp" line="+29"/>
        <source>If Stepwick has stopped there (the computer was switched off or lost the network), %1 in %n minute(s).</source>
        <translation>
            <numerusform>Si Stepwick se detuvo allí (la computadora se apagó o perdió la red), %1 en %n minuto.</numerusform>
            <numerusform>Si Stepwick se detuvo allí (la computadora se apagó o perdió la red), %1 en %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>that window is no longer open</source>
        <translation>esa ventana ya no está abierta</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Stepwick has not been heard from there for %n minute(s)</source>
        <translation>
            <numerusform>Stepwick no da señales desde allí hace %n minuto</numerusform>
            <numerusform>Stepwick no da señales desde allí hace %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+64"/>
        <source>at another computer</source>
        <translation>en otra computadora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in another Stepwick window on this computer (%1)</source>
        <translation>en otra ventana de Stepwick de esta computadora (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in another Stepwick window on this computer (%1, user %2)</source>
        <translation>en otra ventana de Stepwick de esta computadora (%1, usuario %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>at the computer %1</source>
        <translation>en la computadora %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at the computer %1 (user %2)</source>
        <translation>en la computadora %1 (usuario %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 since %2</source>
        <translation>%1 desde %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The list of students is being changed %1. Please try again in a moment.</source>
        <translation>La lista de estudiantes se está modificando %1. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the files of %1 are being written %2</source>
        <translation>los archivos de %1 se están escribiendo %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is already logged on %2, so %1 was not logged on here: a student works at one computer at a time, so that no result is lost.

To go on here, go back to the main menu there (or quit Stepwick there), then log %1 on here again.</source>
        <translation>%1 ya tiene una sesión abierta %2, así que no se inició aquí la sesión de %1: un estudiante trabaja en una sola computadora a la vez, para que no se pierda ningún resultado.

Para seguir aquí, vuelva allí al menú principal (o cierre Stepwick allí) y después vuelva a iniciar aquí la sesión de %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 can be logged on here</source>
        <translation>se podrá iniciar aquí la sesión de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was still marked as logged on %2, but %3. %1 is now logged on here; the results saved there are kept.</source>
        <translation>La sesión de %1 seguía abierta %2, pero %3. Ahora la sesión de %1 está abierta aquí; se conservan los resultados guardados allí.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Stepwick could not mark %1 as logged on in the data folder (%2). Other computers cannot see that %1 is working here: make sure %1 is not logged on at another computer at the same time. If the folder is read-only, results cannot be saved either.</source>
        <translation>Stepwick no pudo marcar en la carpeta de datos que %1 tiene la sesión abierta (%2). Las otras computadoras no pueden ver que %1 está trabajando aquí: asegúrese de que %1 no tenga la sesión abierta en otra computadora al mismo tiempo. Si la carpeta es de solo lectura, tampoco se podrán guardar los resultados.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The Task Maker is already open %1. Only one Task Maker can be open on this data folder at a time, so that no task or picture is changed in two places at once.

Leave the Task Maker there with its Main Menu button, then open it here.</source>
        <translation>El Creador de tareas ya está abierto %1. Solo puede haber un Creador de tareas abierto en esta carpeta de datos a la vez, para que ninguna tarea ni imagen se cambie en dos lugares al mismo tiempo.

Salga allí del Creador de tareas con su botón Menú principal y después ábralo aquí.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it can be opened here</source>
        <translation>se podrá abrir aquí</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Task Maker was still marked as open %1, but %2. It is now open here.</source>
        <translation>El Creador de tareas seguía marcado como abierto %1, pero %2. Ahora está abierto aquí.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stepwick could not mark the Task Maker as open in the data folder (%1). Other computers cannot see that it is open here: make sure it is not open at another computer at the same time.</source>
        <translation>Stepwick no pudo marcar en la carpeta de datos que el Creador de tareas está abierto (%1). Las otras computadoras no pueden ver que está abierto aquí: asegúrese de que no esté abierto en otra computadora al mismo tiempo.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>While this computer could not reach the data folder, the Task Maker was opened %1. A task or picture changed in both places keeps the last change only: leave one of the two Task Makers.</source>
        <translation>Mientras esta computadora no podía acceder a la carpeta de datos, se abrió el Creador de tareas %1. Si una tarea o una imagen se cambia en los dos lugares, solo se conserva el último cambio: salga de uno de los dos Creadores de tareas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>While this computer could not reach the data folder, %1 was logged on %2. The results of both computers are kept; let %1 work at one computer only.</source>
        <translation>Mientras esta computadora no podía acceder a la carpeta de datos, se inició la sesión de %1 %2. Se conservan los resultados de las dos computadoras; deje que %1 trabaje en una sola computadora.</translation>
    </message>
</context>
<context>
    <name>DesktopShell</name>
    <message>
        <location filename="../src/platform/DesktopShell.cpp" line="+16"/>
        <source>%1 could not be opened: no program on this computer opens it.</source>
        <translation>No se pudo abrir %1: ningún programa de esta computadora lo abre.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No program on this computer opens the file %1. It is in the folder %2.</source>
        <translation>Ningún programa de esta computadora abre el archivo %1. Está en la carpeta %2.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The program %1 could not be started.</source>
        <translation>No se pudo iniciar el programa %1.</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <location filename="../src/library/FileCopy.h" line="+9"/>
        <source>File transfer failed</source>
        <translation>Falló la copia del archivo</translation>
    </message>
</context>
<context>
    <name>FormAnimation</name>
    <message>
        <location filename="../src/activity/BoardGeometry.cpp" line="+221"/>
        <source> Controls: Touch window or mouse click selects</source>
        <translation> Controles: se elige tocando la pantalla o con un clic del mouse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Controls: Timed Scanning &lt;enter&gt;, &lt;space&gt;, mouse click selects - set to </source>
        <translation> Controles: barrido automático; &lt;Enter&gt;, &lt;Espacio&gt; o un clic del mouse eligen - cada </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Controls: Drag and Drop with a mouse</source>
        <translation> Controles: arrastrar y soltar con el mouse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Controls: Mouse click to pick up picture, second mouse click to place picture</source>
        <translation> Controles: un clic del mouse toma la imagen, otro clic la coloca</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Controls: 2 switches, &lt;space&gt; scans, &lt;enter&gt; selects</source>
        <translation> Controles: 2 pulsadores, &lt;Espacio&gt; avanza, &lt;Enter&gt; elige</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Logged on as: </source>
        <translation>Sesión de: </translation>
    </message>
    <message>
        <location filename="../src/activity/FormAnimation.cpp" line="+71"/>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+1"/>
        <source>Back to the Task Selection Menu</source>
        <translation>Volver al menú de tareas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <source>Play Video</source>
        <translation>Ver video</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Start Review</source>
        <translation>Repasar</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Read Story</source>
        <translation>Leer cuento</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>What next?</source>
        <translation>¿Y ahora?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Task</source>
        <translation>Siguiente tarea</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same Task Again</source>
        <translation>La misma tarea otra vez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Task Selection Menu</source>
        <translation>Menú de tareas</translation>
    </message>
    <message>
        <location filename="../src/activity/FormAnimationBoard.cpp" line="+30"/>
        <source>The task %1 is not valid.</source>
        <translation>La tarea %1 no es válida.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The picture file of step %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo de imagen del paso %1: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The picture %1 is missing.</source>
        <translation>Falta la imagen %1.</translation>
    </message>
    <message>
        <location line="+195"/>
        <source>Box %1</source>
        <translation>Casilla %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The picture %1 cannot be shown: %2</source>
        <translation>No se puede mostrar la imagen %1: %2</translation>
    </message>
    <message>
        <location filename="../src/activity/FormAnimationLesson.cpp" line="+61"/>
        <source>Pointing hand</source>
        <translation>Mano que señala</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location filename="../src/activity/FormAnimationReward.cpp" line="+63"/>
        <source>Perfect, you get 5 stars</source>
        <translation>Perfecto, tienes 5 estrellas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excellent, you get 4 stars</source>
        <translation>Excelente, tienes 4 estrellas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good job, you get 3 stars</source>
        <translation>Buen trabajo, tienes 3 estrellas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very good.</source>
        <translation>Muy bien.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>All results have now been saved.</source>
        <translation>Ya se guardaron todos los resultados.</translation>
    </message>
    <message>
        <location filename="../src/activity/FormAnimationVideo.cpp" line="+31"/>
        <source>Television</source>
        <translation>Televisor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rewind</source>
        <translation>Rebobinar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <location filename="../src/activity/FormAnimationTeacherKeys.cpp" line="+62"/>
        <source>Independent</source>
        <translation>Independiente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verbal</source>
        <translation>Verbal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gesture</source>
        <translation>Gesto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Physical</source>
        <translation>Física</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prompt for the next placement: %1</source>
        <translation>Ayuda para la próxima colocación: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Timed scanning goes on</source>
        <translation>El barrido temporizado continúa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timed scanning paused (F9 goes on)</source>
        <translation>Barrido temporizado en pausa (F9 continúa)</translation>
    </message>
    <message>
        <location filename="../src/activity/FormAnimationAccess.cpp" line="+40"/>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>holds %1</source>
        <translation>contiene %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>In box %1</source>
        <translation>En la casilla %1</translation>
    </message>
</context>
<context>
    <name>FormMain</name>
    <message>
        <location filename="../src/students/FormMain.cpp" line="+102"/>
        <location line="+163"/>
        <source>Stepwick</source>
        <translation>Stepwick</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Start</source>
        <translation>Comenzar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Task Maker</source>
        <translation>Creador de tareas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View Data / Delete / Add Student</source>
        <translation>Ver datos / Eliminar / Agregar estudiante</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+307"/>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <location line="-305"/>
        <location line="+307"/>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <location line="-284"/>
        <source>Log On</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click on your name, then click on &quot;Continue&quot;.</source>
        <translation>Haz clic en tu nombre y después en &quot;Continuar&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+36"/>
        <location line="+3"/>
        <source>Students</source>
        <translation>Estudiantes</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back to the Main Menu</source>
        <translation>Volver al menú principal</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Student Information</source>
        <translation>Datos de los estudiantes</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Remove Student</source>
        <translation>Eliminar estudiante</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+9"/>
        <source>Add a Student</source>
        <translation>Agregar un estudiante</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Name of the new student:</source>
        <translation>Nombre del nuevo estudiante:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name of the new student</source>
        <translation>Nombre del nuevo estudiante</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>View Student Data</source>
        <translation>Ver los datos del estudiante</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To view student data, select the student name from the student logon list and then click on one of the buttons to the right.</source>
        <translation>Para ver los datos de un estudiante, elija su nombre en la lista de estudiantes y haga clic en uno de los botones de la derecha.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Simple Format</source>
        <translation>Informe sencillo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spreadsheet Format</source>
        <translation>Hoja de cálculo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Progress Charts</source>
        <translation>Gráficos de progreso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Main Menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>The results of the last tasks of %1 could not be saved in the data folder %2, and will be lost when the program ends. Make room on the disk or close the report or spreadsheet in the other program, then quit again to save them.

Quit anyway and lose them?</source>
        <translation>Los resultados de las últimas tareas de %1 no se pudieron guardar en la carpeta de datos %2 y se perderán al cerrar el programa. Libere espacio en el disco o cierre el informe o la hoja de cálculo en el otro programa y vuelva a salir para guardarlos.

¿Salir de todos modos y perderlos?</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 is missing from the data folder %2.</source>
        <translation>Falta %1 en la carpeta de datos %2.</translation>
    </message>
    <message>
        <location filename="../src/students/FormMainCalibration.cpp" line="+46"/>
        <source>Calculating Initial Animation Speed.  Please wait.....</source>
        <translation>Calculando la velocidad inicial de la animación.  Espere, por favor.....</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Animation Speed:</source>
        <translation>Velocidad de la animación:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Animation Speed</source>
        <translation>Velocidad de la animación</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The program will now calculate a default &quot;Animation Speed.&quot;  This is only performed once after installation.  This is the approximate speed at which the pictures will move from one spot to another.  This setting can be adjusted by clicking on &quot;Options&quot; from the main menu and then clicking on &quot;Picture Settings&quot;.  This screen will automatically disappear when finished.</source>
        <translation>El programa calculará ahora una &quot;velocidad de la animación&quot; predeterminada.  Esto se hace solo una vez después de la instalación.  Es la velocidad aproximada a la que las imágenes se moverán de un lugar a otro.  Puede ajustarla haciendo clic en &quot;Opciones&quot; en el menú principal y después en &quot;Opciones de imagen&quot;.  Esta pantalla desaparecerá sola al terminar.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Stepwick will now calculate an initial animation speed.</source>
        <translation>Stepwick calculará ahora una velocidad inicial para la animación.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This is performed only once.</source>
        <translation>Esto se hace solo una vez.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you would like to customize the animation speeds for individual students, </source>
        <translation>Si desea ajustar la velocidad de la animación para cada estudiante, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>click on the &apos;Options&apos; button from the main menu and then click on the &apos;Picture Options&apos; button.</source>
        <translation>haga clic en el botón &apos;Opciones&apos; del menú principal y después en el botón &apos;Opciones de imagen&apos;.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Calculation Complete</source>
        <translation>Cálculo terminado</translation>
    </message>
    <message>
        <location filename="../src/students/FormMainRoster.cpp" line="+115"/>
        <source>&apos;teacher&apos; is the default student, &apos;teacher&apos; cannot be deleted</source>
        <translation>&apos;teacher&apos; es el estudiante predeterminado; &apos;teacher&apos; no se puede eliminar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A student must be highlighted</source>
        <translation>Primero seleccione un estudiante</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Their files are moved into the folder &quot;%1&quot; of the data folder, from which they can be brought back.</source>
        <translation>Sus archivos se mueven a la carpeta &quot;%1&quot; de la carpeta de datos, desde donde se pueden recuperar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Are you sure you want to remove the student %1? No task results were recorded for %1.</source>
        <translation>¿Está seguro de que desea quitar al estudiante %1? No se registraron resultados de tareas de %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to remove the student %1? Task results recorded for %1: %2.</source>
        <translation>¿Está seguro de que desea quitar al estudiante %1? Resultados de tareas registrados de %1: %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 cannot be removed while logged on %2. Go back to the main menu there (or quit Stepwick there) first.</source>
        <translation>No se puede eliminar a %1 mientras tenga la sesión abierta %2. Primero vuelva allí al menú principal (o cierre Stepwick allí).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Please select a student</source>
        <translation>Seleccione un estudiante, por favor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data is not gathered for the &apos;teacher&apos; logon</source>
        <translation>No se registran datos para la sesión de &apos;teacher&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Data was not collected yet for </source>
        <translation>Todavía no hay datos registrados de </translation>
    </message>
</context>
<context>
    <name>FormMaint</name>
    <message>
        <location filename="../src/maintenance/FormMaint.cpp" line="+28"/>
        <source>Task Maintenance</source>
        <translation>Mantenimiento de tareas</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Task Maker Main Menu</source>
        <translation>Menú principal del creador de tareas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add, Modify, or Delete a Picture</source>
        <translation>Agregar, modificar o eliminar una imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, Modify, Print, or Delete a Sequencing Task</source>
        <translation>Agregar, modificar, imprimir o eliminar una tarea de secuencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language Customization</source>
        <translation>Personalizar el idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Main Menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note: A picture must be added before it can be used in a task.</source>
        <translation>Nota: una imagen debe agregarse antes de poder usarla en una tarea.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overlay the narrations supplied with the program, and the word shown during the review, with your own (requires a microphone).</source>
        <translation>Reemplace las narraciones que trae el programa, y la palabra que se muestra durante el repaso, por las suyas (necesita un micrófono).</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>These files of the library cannot be read and are left out of the list:</source>
        <translation>Estos archivos de la biblioteca no se pueden leer y no aparecen en la lista:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>This task is not saved. Close the Task Maker and lose the changes made to it?</source>
        <translation>Esta tarea no está guardada. ¿Cerrar el Creador de tareas y perder los cambios hechos en ella?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This picture is not saved. Close the Task Maker and lose the changes made to it?</source>
        <translation>Esta imagen no está guardada. ¿Cerrar el Creador de tareas y perder los cambios hechos en ella?</translation>
    </message>
    <message>
        <location filename="../src/maintenance/FormMaintMedia.cpp" line="+54"/>
        <source>The recording made before is kept.</source>
        <translation>Se conserva la grabación hecha antes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was recorded: no microphone could be used. Click &quot;Troubleshooting&quot; for help with the microphone.</source>
        <translation>No se grabó nada: no se pudo usar ningún micrófono. Haga clic en &quot;Solución de problemas&quot; para obtener ayuda con el micrófono.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The recording could not be saved.</source>
        <translation>No se pudo guardar la grabación.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The recording is silent: nothing was heard from the microphone. It was kept as recorded. Click &quot;Troubleshooting&quot; for help with the microphone.</source>
        <translation>La grabación está en silencio: no se oyó nada por el micrófono. Se guardó tal como se grabó. Haga clic en &quot;Solución de problemas&quot; para obtener ayuda con el micrófono.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Are you sure you want to delete the recorded wave file?</source>
        <translation>¿Está seguro de que desea eliminar la grabación?</translation>
    </message>
    <message>
        <location line="+59"/>
        <location filename="../src/maintenance/FormMaintTasks.cpp" line="+138"/>
        <source>An audio introduction has been recorded for this task</source>
        <translation>Esta tarea tiene una introducción grabada</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <location filename="../src/maintenance/FormMaintTasks.cpp" line="-34"/>
        <location line="+35"/>
        <source>An audio introduction has NOT been recorded for this task</source>
        <translation>Esta tarea NO tiene una introducción grabada</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Are you sure you want to Delete the Audio Introduction?</source>
        <translation>¿Está seguro de que desea eliminar la introducción grabada?</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>No program for the sound settings was found on this computer. Install the package %1 to set the level of the microphone.</source>
        <translation>No se encontró en esta computadora ningún programa para la configuración de sonido. Instale el paquete %1 para ajustar el nivel del micrófono.</translation>
    </message>
    <message>
        <location filename="../src/maintenance/FormMaintMediaFrames.cpp" line="+120"/>
        <source>Troubleshooting Recording</source>
        <translation>Solución de problemas de grabación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Problem:  After recording a narration and clicking on the &quot;Play&quot; button, nothing seems to be recorded.</source>
        <translation>Problema:  después de grabar una narración y hacer clic en el botón &quot;Reproducir&quot;, parece que no se grabó nada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A computer microphone plugs into the computer either with a USB connector or with an 1/8 inch connector.   Check the connector on your microphone and see the explanations below.</source>
        <translation>Un micrófono se conecta a la computadora con un conector USB o con un conector de 3,5 mm (1/8 de pulgada).   Revise el conector de su micrófono y lea las explicaciones de abajo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>USB Connector</source>
        <translation>Conector USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1/8 inch connector</source>
        <translation>Conector de 3,5 mm (1/8 de pulgada)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plug it into any USB socket of the computer. It is then listed by its own name among the sound input devices; choose it there.</source>
        <translation>Conéctelo a cualquier puerto USB de la computadora. Aparecerá con su propio nombre entre los dispositivos de entrada de sonido; elíjalo allí.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plug it into the microphone socket, usually pink or marked with a small microphone, not into the headphone socket.</source>
        <translation>Conéctelo a la entrada del micrófono, que suele ser rosa o estar marcada con un pequeño micrófono, no a la de los audífonos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These microphones have an On/Off button at the base.  Make sure that the button is turned on.</source>
        <translation>Estos micrófonos tienen un botón de encendido en la base.  Asegúrese de que esté encendido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The level of the microphone is set in the computer&apos;s sound settings. Click the button below, choose the microphone among the input devices, make sure it is not muted and raise its level while you speak: the bar beside the recorder moves when the microphone is heard.</source>
        <translation>El nivel del micrófono se ajusta en la configuración de sonido de la computadora. Haga clic en el botón de abajo, elija el micrófono entre los dispositivos de entrada, compruebe que no esté silenciado y suba su nivel mientras habla: la barra junto a la grabadora se mueve cuando se oye el micrófono.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show Microphone Balance Windows Screen</source>
        <translation>Abrir la configuración de sonido del micrófono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Overlay the Current Audio Narrations with your Own (Requires a Microphone)</source>
        <translation>Reemplace las narraciones actuales por las suyas (necesita un micrófono)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>When and how the clicked narration is used:</source>
        <translation>Cuándo y cómo se usa la narración elegida:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The maximum recording time is 15 seconds. Click on the phrase, click &quot;Start Recording&quot;, speak clearly into the microphone and click &quot;Stop Recording&quot;.</source>
        <translation>Una grabación dura como máximo 15 segundos. Haga clic en la frase, luego en &quot;Iniciar grabación&quot;, hable con claridad al micrófono y haga clic en &quot;Detener grabación&quot;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/maintenance/MaintWidgets.cpp" line="+180"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revert to the Original Recording</source>
        <translation>Volver a la grabación original</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/maintenance/FormMaintPictureFrames.cpp" line="+161"/>
        <location filename="../src/maintenance/FormMaintTaskFrames.cpp" line="+182"/>
        <source>Troubleshooting</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This word is shown at the top of the screen during the review. You may replace it here:</source>
        <translation>Esta palabra se muestra en la parte superior de la pantalla durante el repaso. Puede cambiarla aquí:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Choose a Video Clip for the Task</source>
        <translation>Elegir un video para la tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on the video file to preview it.</source>
        <translation>Haga clic en el archivo de video para verlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/maintenance/FormMaintPictureFrames.cpp" line="-89"/>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video clips in the folder</source>
        <translation>Videos de la carpeta</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+8"/>
        <source>Video Clip Preview</source>
        <translation>Vista previa del video</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Use this video clip</source>
        <translation>Usar este video</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location filename="../src/maintenance/FormMaintPictureFrames.cpp" line="+33"/>
        <location line="+28"/>
        <location line="+36"/>
        <location filename="../src/maintenance/FormMaintTaskFrames.cpp" line="-120"/>
        <location line="+70"/>
        <location line="+27"/>
        <location line="+30"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-9"/>
        <location filename="../src/maintenance/FormMaintTaskFrames.cpp" line="-147"/>
        <source>Print Task Pictures</source>
        <translation>Imprimir las imágenes de la tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each picture is printed on a page of its own. Click &quot;Print This Picture&quot; to print the picture shown, or &quot;Next Picture&quot; to skip it.</source>
        <translation>Cada imagen se imprime en su propia página. Haga clic en &quot;Imprimir esta imagen&quot; para imprimir la imagen que se muestra, o en &quot;Imagen siguiente&quot; para saltarla.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Picture to print</source>
        <translation>Imagen para imprimir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print This Picture</source>
        <translation>Imprimir esta imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Picture</source>
        <translation>Imagen siguiente</translation>
    </message>
    <message>
        <location filename="../src/maintenance/FormMaintPictureFrames.cpp" line="-118"/>
        <source>Define Pictures (Steps in a Task)</source>
        <translation>Definir imágenes (pasos de una tarea)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To add a picture click on &quot;Add a Picture&quot;. To modify or delete a picture, click on it to highlight it and then click on a button below.</source>
        <translation>Para agregar una imagen, haga clic en &quot;Agregar una imagen&quot;. Para modificar o eliminar una imagen, haga clic en ella para seleccionarla y después en uno de los botones de abajo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a Picture</source>
        <translation>Agregar una imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify an Existing Picture</source>
        <translation>Modificar una imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete a Picture</source>
        <translation>Eliminar una imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/maintenance/FormMaintTaskFrames.cpp" line="+1"/>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Step 1 of 3: Select a Picture</source>
        <translation>Paso 1 de 3: elegir una imagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double click on the filename of the picture that you would like to preview.  If this is the picture that you intend to use, click on the &quot;Use This Picture&quot; button.</source>
        <translation>Haga doble clic en el nombre del archivo de la imagen que desea ver.  Si es la imagen que quiere usar, haga clic en el botón &quot;Usar esta imagen&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pictures in the folder</source>
        <translation>Imágenes de la carpeta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preview of the highlighted picture</source>
        <translation>Vista previa de la imagen seleccionada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use This Picture</source>
        <translation>Usar esta imagen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Current Picture ==&gt;</source>
        <translation>Imagen actual ==&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current Picture Filename:</source>
        <translation>Archivo de la imagen actual:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear the Current Picture</source>
        <translation>Quitar la imagen actual</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/maintenance/FormMaintTaskFrames.cpp" line="+18"/>
        <source>Continue to Step 2</source>
        <translation>Continuar al paso 2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Step 2 of 3: Picture Descriptions</source>
        <translation>Paso 2 de 3: descripción de la imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+28"/>
        <source>Current Picture</source>
        <translation>Imagen actual</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Enter a category for the picture: ie. Cooking, Hygiene...</source>
        <translation>Escriba una categoría para la imagen: p. ej. Cocina, Higiene...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a Picture Description: ie. Zippering the coat</source>
        <translation>Escriba una descripción de la imagen: p. ej. Subir el cierre del abrigo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a phonetic spelling for speech synthesizer if different from the program description entered above</source>
        <translation>Escriba cómo debe pronunciarla el sintetizador de voz, si es distinto de la descripción de arriba</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/maintenance/FormMaintTaskFrames.cpp" line="+69"/>
        <source>Back to Step 1</source>
        <translation>Volver al paso 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/maintenance/FormMaintTaskFrames.cpp" line="+1"/>
        <source>Continue to Step 3</source>
        <translation>Continuar al paso 3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Step 3 of 3: Record an Auditory Narration for this Picture</source>
        <translation>Paso 3 de 3: grabar una narración para esta imagen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click the &quot;Start Recording&quot; button, speak into the microphone and click &quot;Stop Recording&quot; when finished.</source>
        <translation>Haga clic en el botón &quot;Iniciar grabación&quot;, hable al micrófono y haga clic en &quot;Detener grabación&quot; al terminar.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Erase the current recorded auditory narration</source>
        <translation>Borrar la narración grabada</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/maintenance/FormMaintTaskFrames.cpp" line="+26"/>
        <source>Back to Step 2</source>
        <translation>Volver al paso 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save and Exit</source>
        <translation>Guardar y salir</translation>
    </message>
    <message>
        <location filename="../src/maintenance/FormMaintPictures.cpp" line="+73"/>
        <location line="+149"/>
        <source>A Picture must be selected</source>
        <translation>Primero seleccione una imagen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This picture is associated with a task.</source>
        <translation>Esta imagen se usa en una tarea.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The task must be deleted first before the picture can be deleted</source>
        <translation>Primero hay que eliminar la tarea para poder eliminar la imagen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Are you sure you want to Delete the picture %1</source>
        <translation>¿Está seguro de que desea eliminar la imagen %1?</translation>
    </message>
    <message>
        <location filename="../src/maintenance/FormMaintPrompts.cpp" line="+90"/>
        <source>Are you sure you want to revert to the recording supplied by the program</source>
        <translation>¿Está seguro de que desea volver a la grabación que trae el programa?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The word for Review is empty</source>
        <translation>La palabra para el repaso está vacía</translation>
    </message>
    <message>
        <location filename="../src/maintenance/FormMaintTaskFrames.cpp" line="-120"/>
        <source>Sequencing Tasks</source>
        <translation>Tareas de secuencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on a task to highlight it and then click on a button below</source>
        <translation>Haga clic en una tarea para seleccionarla y después en uno de los botones de abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a New Task</source>
        <translation>Agregar una tarea nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify an Existing Task</source>
        <translation>Modificar una tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete an Existing Task</source>
        <translation>Eliminar una tarea</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Step 1 of 4</source>
        <translation>Paso 1 de 4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Describe the activity:  ie. Making a scrambled egg</source>
        <translation>Describa la actividad:  p. ej. Hacer huevos revueltos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a category for this activity ( ie. Cooking)  or choose an existing one by clicking on the down arrow  </source>
        <translation>Escriba una categoría para esta actividad (p. ej. Cocina)  o elija una existente con la flecha hacia abajo  </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Step 2 of 4: Add Pictures to the Task</source>
        <translation>Paso 2 de 4: agregar imágenes a la tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Define the steps (minimum of two)</source>
        <translation>Defina los pasos (dos como mínimo)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pictures in the library</source>
        <translation>Imágenes de la biblioteca</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Picture Preview</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click on a picture in the list, then on &quot;Paste Picture&quot; under the step that shows it.</source>
        <translation>Haga clic en una imagen de la lista y después en &quot;Pegar imagen&quot; debajo del paso que debe mostrarla.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Step %1</source>
        <translation>Paso %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Paste Picture</source>
        <translation>Pegar imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Picture</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste Picture, step %1</source>
        <translation>Pegar imagen, paso %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Picture, step %1</source>
        <translation>Quitar imagen, paso %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Step 3 of 4: Add / Change / Remove a Video Clip for the Task</source>
        <translation>Paso 3 de 4: agregar / cambiar / quitar el video de la tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Video clip currently defined for this task</source>
        <translation>Video asignado ahora a esta tarea</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add / Modify / View a Video Clip for the Task    (optional)</source>
        <translation>Agregar / cambiar / ver el video de la tarea    (opcional)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the current video clip from this task</source>
        <translation>Quitar el video de esta tarea</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Continue to Step 4</source>
        <translation>Continuar al paso 4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Step 4 of 4: Record an Auditory Introduction</source>
        <translation>Paso 4 de 4: grabar una introducción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optional but recommended</source>
        <translation>Opcional, pero recomendado</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Clear the Current Recording</source>
        <translation>Borrar la grabación actual</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Audio Introduction is narrated at the beginning of the review &amp; sequencing task</source>
        <translation>La introducción grabada se narra al comienzo del repaso y de la tarea de secuencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back to Step 3</source>
        <translation>Volver al paso 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Task &amp;&amp; Exit</source>
        <translation>Guardar la tarea y salir</translation>
    </message>
    <message>
        <location filename="../src/maintenance/FormMaintTasks.cpp" line="-29"/>
        <location line="+152"/>
        <location filename="../src/maintenance/FormMaintVideo.cpp" line="+131"/>
        <source>A Task must be selected by clicking on it first</source>
        <translation>Primero seleccione una tarea haciendo clic en ella</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>A Category is required</source>
        <translation>Falta la categoría</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A task description is required</source>
        <translation>Falta la descripción de la tarea</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Are you sure you want to delete the task %1</source>
        <translation>¿Está seguro de que desea eliminar la tarea %1?</translation>
    </message>
    <message>
        <location filename="../src/maintenance/FormMaintVideo.cpp" line="-96"/>
        <source>A video clip has been assigned to this task</source>
        <translation>Esta tarea tiene un video asignado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A video clip has NOT been assigned to this task</source>
        <translation>Esta tarea NO tiene un video asignado</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Are you sure you want to remove the video clip from the task?</source>
        <translation>¿Está seguro de que desea quitar el video de la tarea?</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <location filename="../src/maintenance/MaintWidgets.cpp" line="-5"/>
        <source>Start Recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <location filename="../src/maintenance/RecordingControls.cpp" line="+50"/>
        <source>Microphone level</source>
        <translation>Nivel del micrófono</translation>
    </message>
</context>
<context>
    <name>FormOptions</name>
    <message>
        <location filename="../src/students/FormOptions.cpp" line="+77"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Students</source>
        <translation>Estudiantes</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Switch / Mouse Setting</source>
        <translation>Pulsador / mouse</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/students/FormOptionsPanels.cpp" line="+108"/>
        <source>Response Setting</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/students/FormOptionsPanels.cpp" line="+12"/>
        <source>Task Layout Options</source>
        <translation>Presentación de la tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/students/FormOptionsPanels.cpp" line="+31"/>
        <source>Picture Options</source>
        <translation>Opciones de imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auditory Options</source>
        <translation>Opciones de audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/students/FormOptionsPanels.cpp" line="+38"/>
        <source>Video &amp;&amp; Review Lesson Options</source>
        <translation>Video y lección de repaso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reward Screen Setting</source>
        <translation>Pantalla de recompensa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jump Start Setting</source>
        <translation>Inicio asistido</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/students/FormOptionsSwitchTiming.cpp" line="+17"/>
        <source>Switch Timing</source>
        <translation>Temporización de pulsadores</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Synthesized Speech can be used as a default if auditory narration wasn&apos;t recorded for a step in the sequence.</source>
        <translation>Se puede usar la voz sintetizada cuando no se grabó una narración para un paso de la secuencia.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Install Speech Synthesis</source>
        <translation>Instalar la síntesis de voz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test if Synthesized Speech is Working on your Computer</source>
        <translation>Probar si la voz sintetizada funciona en su computadora</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Main Menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Options of %1</source>
        <translation>Opciones de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 for %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Are you sure you want to exit without saving your changes?</source>
        <translation>¿Está seguro de que desea salir sin guardar los cambios?</translation>
    </message>
    <message>
        <location filename="../src/students/FormOptionsJumpStart.cpp" line="+14"/>
        <source>Jump Start</source>
        <translation>Inicio asistido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This option is used to have the computer automatically place pictures in the correct position before the task is started.  With this option for example,  you can take an task of 5 steps and turn it into a sequencing task of 2 steps.</source>
        <translation>Con esta opción la computadora coloca automáticamente algunas imágenes en su lugar correcto antes de que empiece la tarea.  Por ejemplo,  puede convertir una tarea de 5 pasos en una tarea de secuencia de 2 pasos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check off which pictures the computer will place automatically in the correct position before the task is started.</source>
        <translation>Marque las imágenes que la computadora colocará automáticamente en su lugar correcto antes de que empiece la tarea.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Steps</source>
        <translation>%1 pasos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Step %1</source>
        <translation>Paso %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <location filename="../src/students/FormOptionsPanels.cpp" line="-128"/>
        <source>Switch / Mouse Settings</source>
        <translation>Pulsador / mouse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This option controls how the picture is selected and moved over to the target sequence position</source>
        <translation>Esta opción determina cómo se elige la imagen y cómo se lleva a su lugar en la secuencia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seconds between two scan steps (Option 3):</source>
        <translation>Segundos entre dos pasos del barrido (opción 3):</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>   1    2    3    4    5    6    7    8    9   10</source>
        <translation>   1    2    3    4    5    6    7    8    9   10</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Important Note: For Options 1,2 &amp;&amp; 3  If the selected picture is on the top row waiting to be sequenced, it will move down to the next available position when selected.  If the picture selected is already in a sequenced position, it will move back up so it can be selected again for sequencing.</source>
        <translation>Nota importante: con las opciones 1, 2 y 3, si la imagen elegida está en la fila de arriba esperando su turno, baja al siguiente lugar libre.  Si la imagen elegida ya está en un lugar de la secuencia, vuelve a subir para que se pueda elegir de nuevo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This option controls whether the computer will wait until all the pictures are sequenced before revealing whether they are right or wrong,  or revealing after each placement.</source>
        <translation>Esta opción determina si la computadora espera a que todas las imágenes estén colocadas para decir si están bien o mal,  o si lo dice después de colocar cada una.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Picture Shuffling Sequence</source>
        <translation>Orden de mezcla de las imágenes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This option controls how the computer shuffles the pictures to be sequenced</source>
        <translation>Esta opción determina cómo mezcla la computadora las imágenes que hay que ordenar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This option sets the background color for the sequencing task and the lesson.</source>
        <translation>Esta opción elige el color de fondo de la tarea de secuencia y de la lección.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sequencing Direction</source>
        <translation>Dirección de la secuencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This option controls whether the sequencing activity will be from left to right, top to bottom, or right to left.</source>
        <translation>Esta opción determina si la actividad de secuencia va de izquierda a derecha, de arriba abajo o de derecha a izquierda.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Placement Box Style</source>
        <translation>Estilo de las casillas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This option determines whether the boxes that the student will move the pictures to, will be numbered or just blank.</source>
        <translation>Esta opción determina si las casillas a las que el estudiante lleva las imágenes tienen número o están en blanco.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Picture Title Settings</source>
        <translation>Título de las imágenes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This option controls whether descriptions of the pictures will appear over the picture during the sequencing task. For example, a picture of someone brushing their teeth will have the words &quot;brushing your teeth&quot; appear over the picture, when this option is turned on.</source>
        <translation>Esta opción determina si la descripción de cada imagen aparece sobre ella durante la tarea de secuencia. Por ejemplo, si la opción está activada, sobre la imagen de alguien que se cepilla los dientes aparecen las palabras &quot;cepillarse los dientes&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture Movement Speed</source>
        <translation>Velocidad de movimiento de las imágenes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auditory Narration Options</source>
        <translation>Opciones de narración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio Instructions</source>
        <translation>Instrucciones habladas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This option controls whether the computer will verbally narrate the switch / mouse settings that are currently set of how a picture is selected and moved.</source>
        <translation>Esta opción determina si la computadora explica en voz alta cómo se elige y se mueve una imagen con el pulsador o el mouse configurados.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Auditory Narration for each Picture in a Task</source>
        <translation>Narración de cada imagen de una tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This option controls whether the computer will play the recorded auditory narrations associated with the picture for each step in the task.</source>
        <translation>Esta opción determina si la computadora reproduce la narración grabada de la imagen de cada paso de la tarea.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Review Lesson Options</source>
        <translation>Opciones de la lección de repaso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This option controls whether the review will be played or not before a sequencing activity and whether to enable the &quot;Play Lesson&quot; button during the sequencing task.</source>
        <translation>Esta opción determina si se muestra el repaso antes de una actividad de secuencia y si el botón &quot;Repasar&quot; está disponible durante la tarea.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activity Review Options</source>
        <translation>Repaso de la actividad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Review Button Options</source>
        <translation>Botón de repaso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Video Clip Options</source>
        <translation>Opciones del video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This option controls whether a video clip will be played or not and whether to enable the &quot;Play Video&quot; button during the sequencing task.</source>
        <translation>Esta opción determina si se reproduce un video y si el botón &quot;Ver video&quot; está disponible durante la tarea de secuencia.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play Video Clip</source>
        <translation>Reproducir el video</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show or Hide the &quot;Play Video&quot; Button</source>
        <translation>Mostrar u ocultar el botón &quot;Ver video&quot;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rewards</source>
        <translation>Recompensas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This option controls whether a reward will be given at the end of an task or not.</source>
        <translation>Esta opción determina si se da una recompensa al final de una tarea.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The reward screen gives 5 stars when every picture went straight to its place, 4 stars when there were no more wrong placements than the task has steps, and 3 stars when there were more.</source>
        <translation>La pantalla de recompensa da 5 estrellas cuando cada imagen fue directamente a su lugar, 4 estrellas cuando no hubo más errores que pasos tiene la tarea y 3 estrellas cuando hubo más.</translation>
    </message>
    <message>
        <location filename="../src/students/FormOptionsSpeed.cpp" line="+52"/>
        <source>This option controls the speed at which the pictures move during the sequencing task.  The yellow box is only an approximation of the speed.  Click the show speed button and adjust with the &quot;Faster&quot; and &quot;Slower&quot; buttons.  Click the &quot;Reset Speed&quot; to have the computer calculate a good starting point.</source>
        <translation>Esta opción determina la velocidad a la que se mueven las imágenes durante la tarea de secuencia.  El cuadro amarillo solo muestra la velocidad aproximada.  Haga clic en el botón &quot;Mostrar velocidad&quot; y ajústela con los botones &quot;Más rápido&quot; y &quot;Más lento&quot;.  Haga clic en &quot;Restablecer velocidad&quot; para que la computadora calcule un buen punto de partida.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Animation Speed:</source>
        <translation>Velocidad de la animación:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Animation Speed</source>
        <translation>Velocidad de la animación</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show Speed</source>
        <translation>Mostrar velocidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Showing Speed</source>
        <translation>Dejar de mostrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+182"/>
        <source>Reset Speed</source>
        <translation>Restablecer velocidad</translation>
    </message>
    <message>
        <location line="-180"/>
        <location line="+164"/>
        <source>Calculating...  Please Wait</source>
        <translation>Calculando...  Espere, por favor</translation>
    </message>
    <message>
        <location filename="../src/students/FormOptionsSummary.cpp" line="+63"/>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location filename="../src/students/OptionControls.cpp" line="+14"/>
        <source>Option 1: Step Scanning with 2 switches.  The &lt;Space&gt; key scans, the &lt;Enter&gt; key or the left mouse click selects the picture.</source>
        <translation>Opción 1: barrido paso a paso con 2 pulsadores.  La tecla &lt;Espacio&gt; avanza; la tecla &lt;Enter&gt; o el clic izquierdo del mouse eligen la imagen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Option 2: Touch Windows or Mouse Click. The picture that is clicked on is selected.</source>
        <translation>Opción 2: pantalla táctil o clic del mouse. Se elige la imagen en la que se hace clic.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Option 3: Timed Scanning with 1 switch.  The program automatically scans for the number of seconds set by the slider bar.  The &lt;Enter&gt;, &lt;Space&gt; key or the left mouse click will select the picture.</source>
        <translation>Opción 3: barrido automático con 1 pulsador.  El programa avanza solo cada tantos segundos como indique el control deslizante.  Las teclas &lt;Enter&gt; o &lt;Espacio&gt;, o el clic izquierdo del mouse, eligen la imagen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Option 4: Drag &amp;&amp; Drop.  Use the mouse to drag &amp;&amp; drop the pictures.</source>
        <translation>Opción 4: arrastrar y soltar.  Use el mouse para arrastrar y soltar las imágenes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Option 5: Click the mouse to pick up the picture and click it again to put it down.</source>
        <translation>Opción 5: un clic del mouse toma la imagen y otro clic la deja.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Wait until all the pictures are placed before revealing whether the pictures are in the correct sequence.</source>
        <translation>Esperar a que todas las imágenes estén colocadas para decir si están en el orden correcto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reveal immediately after the picture is placed whether it is in the correct position.</source>
        <translation>Decir en cuanto se coloca cada imagen si está en el lugar correcto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Randomly places the pictures.  Note that on occasion they may end up in the right sequence.</source>
        <translation>Coloca las imágenes al azar.  A veces pueden quedar en el orden correcto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The pictures will always be out of sequence.</source>
        <translation>Las imágenes siempre estarán desordenadas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures will always be in the correct sequence.</source>
        <translation>Las imágenes siempre estarán en el orden correcto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lay Out the Pictures Horizontally (Left to Right)</source>
        <translation>Colocar las imágenes en horizontal (de izquierda a derecha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lay Out the Pictures Vertically</source>
        <translation>Colocar las imágenes en vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lay Out the Pictures Horizontally (Right to Left)  - Useful for some foreign languages.</source>
        <translation>Colocar las imágenes en horizontal (de derecha a izquierda)  - Útil para algunos idiomas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The target boxes contain a border with a number in it.</source>
        <translation>Las casillas tienen un borde con un número dentro.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The target boxes just have a border without a number in them.</source>
        <translation>Las casillas tienen solo un borde, sin número.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display the picture title over the picture.</source>
        <translation>Mostrar el título de la imagen sobre ella.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DON&apos;T display the picture title over the picture.</source>
        <translation>NO mostrar el título de la imagen sobre ella.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play audio Instructions before the task</source>
        <translation>Dar las instrucciones habladas antes de la tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DON&apos;T play audio instructions before the task</source>
        <translation>NO dar las instrucciones habladas antes de la tarea</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auditory Narration ON</source>
        <translation>Narración ACTIVADA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auditory Narration OFF</source>
        <translation>Narración DESACTIVADA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play the review before each task.</source>
        <translation>Mostrar el repaso antes de cada tarea.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DON&apos;T play the review before each task.</source>
        <translation>NO mostrar el repaso antes de cada tarea.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the &quot;Review Button&quot; during the sequencing task.</source>
        <translation>Mostrar el botón &quot;Repasar&quot; durante la tarea de secuencia.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide the &quot;Review Button&quot; during the sequencing task.</source>
        <translation>Ocultar el botón &quot;Repasar&quot; durante la tarea de secuencia.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play the video clip  (if exists) before each task.</source>
        <translation>Reproducir el video  (si lo hay) antes de cada tarea.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DON&apos;T play the video clip before each task.</source>
        <translation>NO reproducir el video antes de cada tarea.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the &quot;Play Video&quot; button during the sequencing task if a video clip exists.</source>
        <translation>Mostrar el botón &quot;Ver video&quot; durante la tarea de secuencia si hay un video.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide the &quot;Play Video&quot; button during the sequencing task.</source>
        <translation>Ocultar el botón &quot;Ver video&quot; durante la tarea de secuencia.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show reward</source>
        <translation>Mostrar la recompensa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DON&apos;T show reward</source>
        <translation>NO mostrar la recompensa</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The Animation Speed must be a number between 0 and 999999999</source>
        <translation>La velocidad de la animación debe ser un número entre 0 y 999999999</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>On %1 Tasks, every box is checked.  This is not allowed</source>
        <translation>En las tareas de %1 pasos están marcadas todas las casillas.  Eso no está permitido</translation>
    </message>
    <message>
        <location filename="../src/students/FormOptionsSwitchTiming.cpp" line="+3"/>
        <source>These settings help a student whose presses are very short, bounce, or are held down. They apply to the switches, the mouse button and the touch screen alike.</source>
        <translation>Estos ajustes ayudan a un estudiante cuyas pulsaciones son muy cortas, rebotan o se mantienen. Valen por igual para los pulsadores, el botón del ratón y la pantalla táctil.</translation>
    </message>
</context>
<context>
    <name>FormProgress</name>
    <message>
        <location filename="../src/students/FormProgress.cpp" line="+65"/>
        <location line="+4"/>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Chart of the sessions</source>
        <translation>Gráfico de las sesiones</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Steps of the task</source>
        <translation>Pasos de la tarea</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Placed</source>
        <translation>Colocado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Placed wrong</source>
        <translation>Colocado mal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong (%)</source>
        <translation>Mal (%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Prompts</source>
        <translation>Ayudas</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Mastered at</source>
        <translation>Dominada con</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mastered at this percent of steps done independently</source>
        <translation>Dominada con este porcentaje de pasos hechos sin ayuda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>of the steps done independently, in</source>
        <translation>de los pasos hechos sin ayuda, en</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sessions in a row</source>
        <translation>Sesiones seguidas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sessions in a row</source>
        <translation>sesiones seguidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Criterion</source>
        <translation>Guardar el criterio</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Report from</source>
        <translation>Informe del</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>to</source>
        <translation>al</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Report to</source>
        <translation>Informe hasta el</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PDF Report</source>
        <translation>Informe en PDF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Task Sheet</source>
        <translation>Hoja de la tarea</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut-out Cards</source>
        <translation>Tarjetas para recortar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Progress of %1</source>
        <translation>Progreso de %1</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <source>... and %n more.</source>
        <translation>
            <numerusform>... y %n más.</numerusform>
            <numerusform>... y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some of the student&apos;s data cannot be read; the rest is shown.</source>
        <translation>Una parte de los datos del estudiante no se puede leer; se muestra el resto.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No task has been recorded for %1 yet.</source>
        <translation>Todavía no se ha registrado ninguna tarea de %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1: %n session(s), the last on %2. Last session: %3 correct placements, %4 of the steps done independently. Mastery: %5.</source>
        <translation>
            <numerusform>%1: %n sesión, la última el %2. Última sesión: %3 de colocaciones correctas, %4 de los pasos hechos sin ayuda. Dominio: %5.</numerusform>
            <numerusform>%1: %n sesiones, la última el %2. Última sesión: %3 de colocaciones correctas, %4 de los pasos hechos sin ayuda. Dominio: %5.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>no figure</source>
        <translation>sin dato</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The task &quot;%1&quot; is no longer in the task library.</source>
        <translation>La tarea &quot;%1&quot; ya no está en la biblioteca de tareas.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The report&apos;s first day comes after its last day.</source>
        <translation>El primer día del informe es posterior al último.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 progress %2 to %3</source>
        <translation>%1 progreso %2 a %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose a task first.</source>
        <translation>Elija primero una tarea.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 task sheet</source>
        <translation>%1 hoja de la tarea</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cards</source>
        <translation>%1 tarjetas</translation>
    </message>
</context>
<context>
    <name>FormSpeech</name>
    <message>
        <location filename="../src/students/FormSpeech.cpp" line="+33"/>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>eSpeak NG Text-To-Speech</source>
        <translation>Síntesis de voz eSpeak NG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Important:  Please read these instructions carefully before installing</source>
        <translation>Importante:  lea con atención estas instrucciones antes de instalar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If your computer is not outputting synthesized speech, then chances are the speech engine eSpeak NG or its English voice is not installed on your computer.  Stepwick speaks through its helper program stepwick-speak, which uses eSpeak NG.  Step One shows what is there and what is missing.  Step Two installs what is missing; it needs the password of the computer&apos;s administrator.</source>
        <translation>Si su computadora no produce voz sintetizada, lo más probable es que el motor de voz eSpeak NG o su voz en español no estén instalados.  Stepwick habla por medio de su programa auxiliar stepwick-speak, que usa eSpeak NG.  El paso uno muestra lo que está instalado y lo que falta.  El paso dos instala lo que falta; necesita la contraseña del administrador de la computadora.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Step One:  Check the speech engine</source>
        <translation>Paso uno:  comprobar el motor de voz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check Again</source>
        <translation>Comprobar de nuevo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step Two:  Install the missing packages</source>
        <translation>Paso dos:  instalar los paquetes que faltan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a terminal, paste this command into it and press Enter; type the administrator&apos;s password when you are asked for it:</source>
        <translation>Abra una terminal, pegue en ella este comando y presione Enter; escriba la contraseña del administrador cuando se la pida:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Install command</source>
        <translation>Comando de instalación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy the Command</source>
        <translation>Copiar el comando</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When the installation has finished, click on &quot;Check Again&quot;.  Then close this window and click on &quot;Test if Synthesized Speech is Working on your Computer&quot; to verify that Synthesized speech was installed successfully on your computer.</source>
        <translation>Cuando termine la instalación, haga clic en &quot;Comprobar de nuevo&quot;.  Después cierre esta ventana y haga clic en &quot;Probar si la voz sintetizada funciona en su computadora&quot; para verificar que la voz sintetizada quedó bien instalada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The speech engine eSpeak NG and an English voice are installed: Stepwick can speak.  If you still hear nothing, check that the sound is turned up and the speakers are connected.</source>
        <translation>El motor de voz eSpeak NG y una voz en español están instalados: Stepwick puede hablar.  Si sigue sin oír nada, compruebe que el volumen esté alto y que los altavoces estén conectados.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stepwick&apos;s speech helper could not be started (%1).  It belongs beside the program: install Stepwick again.</source>
        <translation>No se pudo iniciar el programa auxiliar de voz de Stepwick (%1).  Debe estar junto al programa: vuelva a instalar Stepwick.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The speech engine eSpeak NG is not installed (%1).  Install the Debian packages libespeak-ng1 and espeak-ng-data (Step Two).</source>
        <translation>El motor de voz eSpeak NG no está instalado (%1).  Instale los paquetes de Debian libespeak-ng1 y espeak-ng-data (paso dos).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The speech engine eSpeak NG is installed, but it has no English voice (%1).  The English voice comes with the Debian package espeak-ng-data: install it again (Step Two).</source>
        <translation>El motor de voz eSpeak NG está instalado, pero no tiene voz en español (%1).  La voz en español viene en el paquete de Debian espeak-ng-data: vuelva a instalarlo (paso dos).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The speech engine could not speak (%1).</source>
        <translation>El motor de voz no pudo hablar (%1).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
</context>
<context>
    <name>FormTask</name>
    <message>
        <location filename="../src/library/FormTask.cpp" line="+143"/>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Logged on as Student:</source>
        <translation>Estudiante:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Filtering</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check or uncheck the boxes below to display only the tasks that have these number of steps.</source>
        <translation>Marque o desmarque las casillas de abajo para mostrar solo las tareas con ese número de pasos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Steps</source>
        <translation>%1 pasos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check All</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uncheck All</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <source>Task List</source>
        <translation>Lista de tareas</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click the white box next to the task to select it.  You may select more than one task.</source>
        <translation>Haga clic en la casilla blanca junto a la tarea para elegirla.  Puede elegir más de una tarea.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select All Listed Tasks</source>
        <translation>Elegir todas las tareas de la lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deselect All Listed Tasks</source>
        <translation>Quitar todas las tareas de la lista</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back to Main Menu</source>
        <translation>Volver al menú principal</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>These task files cannot be read and are left out of the list:</source>
        <translation>Estos archivos de tareas no se pueden leer y no aparecen en la lista:</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>mastered</source>
        <translation>dominada</translation>
    </message>
    <message>
        <location line="+319"/>
        <source>At most %1 tasks can be chosen for one activity.</source>
        <translation>Se pueden elegir como máximo %1 tareas para una actividad.</translation>
    </message>
</context>
<context>
    <name>FormTestSpeech</name>
    <message>
        <location filename="../src/students/FormTestSpeech.cpp" line="+18"/>
        <source>Test Synthesized Speech</source>
        <translation>Probar la voz sintetizada</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Click the &quot;Test&quot; button.</source>
        <translation>Haga clic en el botón &quot;Probar&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you do not hear the computer say the words &quot;This is a test&quot;, then do the following:</source>
        <translation>Si no oye a la computadora decir las palabras &quot;Esto es una prueba&quot;, haga lo siguiente:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close this window and then click on &quot;Install Speech Synthesis&quot;</source>
        <translation>Cierre esta ventana y después haga clic en &quot;Instalar la síntesis de voz&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>this is a test</source>
        <translation>esto es una prueba</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../src/app/Language.cpp" line="+40"/>
        <source>--language needs a language code after it, for example --language es.</source>
        <translation>--language necesita un código de idioma a continuación, por ejemplo --language es.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The translation %1 cannot be read; the program speaks English.</source>
        <translation>No se puede leer la traducción %1; el programa se muestra en inglés.</translation>
    </message>
</context>
<context>
    <name>LineReader</name>
    <message>
        <location filename="../src/core/LineReader.cpp" line="+50"/>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+15"/>
        <source>the file ends here, a line is missing</source>
        <translation>el archivo termina aquí, falta una línea</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>the file ends here, a number is missing</source>
        <translation>el archivo termina aquí, falta un número</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the line is empty, a number belongs here</source>
        <translation>la línea está vacía, aquí va un número</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; no es un número</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is too large</source>
        <translation>%1 es demasiado grande</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>line %1: %2 does not fit (-32768 to 32767)</source>
        <translation>línea %1: %2 está fuera del rango (-32768 a 32767)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>line %1: %2 does not fit (-2147483648 to 2147483647)</source>
        <translation>línea %1: %2 está fuera del rango (-2147483648 a 2147483647)</translation>
    </message>
</context>
<context>
    <name>LocalFileSystem</name>
    <message>
        <location filename="../src/platform/LocalFileSystem.cpp" line="+30"/>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <location line="+60"/>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+7"/>
        <location line="+4"/>
        <location line="+31"/>
        <location line="+15"/>
        <location line="+6"/>
        <location line="+3"/>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>%1 cannot be deleted: there is no such file.</source>
        <translation>No se puede eliminar %1: ese archivo no existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be deleted: %2</source>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The folder %1 cannot be made</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be read</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The folder %1 cannot be made the working folder.</source>
        <translation>La carpeta %1 no se puede usar como carpeta de trabajo.</translation>
    </message>
    <message>
        <location filename="../src/platform/LocalFileLocks.cpp" line="+145"/>
        <source>The lock file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The lock file %1 cannot be made: %2</source>
        <translation>No se puede crear el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The lock file %1 keeps changing; it cannot be taken.</source>
        <translation>El archivo de bloqueo %1 no deja de cambiar; no se puede tomar.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The lock file %1 cannot be marked as in use: %2</source>
        <translation>No se puede marcar como en uso el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The lock file %1 cannot be removed: %2</source>
        <translation>No se puede eliminar el archivo de bloqueo %1: %2</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <location filename="../src/library/OptionsFile.cpp" line="+53"/>
        <source>&quot;%1&quot; cannot be used as the name of an option file.</source>
        <translation>&quot;%1&quot; no se puede usar como nombre de un archivo de opciones.</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+45"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>The options of %1 were not saved: %1 is no longer in the data folder (the student was removed, perhaps at another computer).</source>
        <translation>No se guardaron las opciones de %1: %1 ya no está en la carpeta de datos (se eliminó al estudiante, quizás en otra computadora).</translation>
    </message>
</context>
<context>
    <name>OptionsSummary</name>
    <message>
        <location filename="../src/students/OptionsSummary.cpp" line="+19"/>
        <source>Timed scanning with an interval of %1 seconds</source>
        <translation>Barrido automático cada %1 segundos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step scanning with 2 switches</source>
        <translation>Barrido paso a paso con 2 pulsadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selects directly with a mouse click or touch window</source>
        <translation>Elige directamente con un clic del mouse o en la pantalla táctil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag and drop</source>
        <translation>Arrastrar y soltar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to pick up the picture, move mouse and click again to drop</source>
        <translation>Un clic toma la imagen, se mueve el mouse y otro clic la suelta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There are %1 jump start setting(s)</source>
        <translation>Hay %1 paso(s) colocado(s) de antemano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are no jump start settings</source>
        <translation>No hay pasos colocados de antemano</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Summary of options set for </source>
        <translation>Resumen de las opciones de </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Switch / Mouse Setting:   </source>
        <translation>Pulsador / mouse:   </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Response Setting:   </source>
        <translation>Respuesta:   </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wait until all the pictures are placed before revealing whether the sequence is correct</source>
        <translation>Esperar a que todas las imágenes estén colocadas para decir si el orden es correcto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reveal immediately after the picture is placed whether it is in the correct position</source>
        <translation>Decir en cuanto se coloca cada imagen si está en el lugar correcto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Placement Box Style:   </source>
        <translation>Estilo de las casillas:   </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The target boxes contain a border with a number in it</source>
        <translation>Las casillas tienen un borde con un número dentro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The target box just has a border without a number in it</source>
        <translation>Las casillas tienen solo un borde, sin número</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auditory Narration:   </source>
        <translation>Narración:   </translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+37"/>
        <source>ON</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+37"/>
        <source>OFF</source>
        <translation>NO</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Picture Title Setting:   </source>
        <translation>Título de las imágenes:   </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display the picture title over the picture during the task</source>
        <translation>Mostrar el título de la imagen sobre ella durante la tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DON&apos;T display the picture title over the picture during the task</source>
        <translation>NO mostrar el título de la imagen sobre ella durante la tarea</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Clip Setting:   </source>
        <translation>Video:   </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the video clip before each task</source>
        <translation>Reproducir el video antes de cada tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DON&apos;T play the video clip before each task</source>
        <translation>NO reproducir el video antes de cada tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> and show the play video button</source>
        <translation> y mostrar el botón de ver video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> and hide the play video button</source>
        <translation> y ocultar el botón de ver video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesson Review Setting:   </source>
        <translation>Lección de repaso:   </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the review before each task</source>
        <translation>Mostrar el repaso antes de cada tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DON&apos;T play the review before each task</source>
        <translation>NO mostrar el repaso antes de cada tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> and show the review button</source>
        <translation> y mostrar el botón de repaso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> and hide the review button</source>
        <translation> y ocultar el botón de repaso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sequencing Direction:   </source>
        <translation>Dirección de la secuencia:   </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left to Right</source>
        <translation>De izquierda a derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top to Bottom</source>
        <translation>De arriba abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right to Left</source>
        <translation>De derecha a izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture Shuffling Sequence:   </source>
        <translation>Orden de mezcla de las imágenes:   </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Totally Random</source>
        <translation>Totalmente al azar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Always out of sequence</source>
        <translation>Siempre desordenadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Always in sequence</source>
        <translation>Siempre en orden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jump Start:   </source>
        <translation>Inicio asistido:   </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background Color:   </source>
        <translation>Color de fondo:   </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reward Setting:   </source>
        <translation>Recompensa:   </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show reward at the end of the task</source>
        <translation>Mostrar la recompensa al final de la tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Don&apos;t show a reward at the end of the task</source>
        <translation>No mostrar ninguna recompensa al final de la tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auditory Instructions:   </source>
        <translation>Instrucciones habladas:   </translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <location filename="../src/library/PictureFile.cpp" line="+50"/>
        <source>The picture category</source>
        <translation>La categoría de la imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture description</source>
        <translation>La descripción de la imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The spoken text</source>
        <translation>El texto hablado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture image name</source>
        <translation>El nombre del archivo de la imagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The narration file name</source>
        <translation>El nombre del archivo de la narración</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>The picture id</source>
        <translation>El identificador de la imagen</translation>
    </message>
</context>
<context>
    <name>PictureWidgets</name>
    <message>
        <location filename="../src/app/PictureWidgets.cpp" line="+15"/>
        <location filename="../src/maintenance/MaintWidgets.cpp" line="+33"/>
        <source>The picture %1 cannot be shown: %2</source>
        <translation>No se puede mostrar la imagen %1: %2</translation>
    </message>
</context>
<context>
    <name>PrintedSheets</name>
    <message>
        <location filename="../src/library/PrintedSheets.cpp" line="+77"/>
        <source>%1 cannot be shown.</source>
        <translation>%1 no se puede mostrar.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Task analysis: %1</source>
        <translation>Análisis de la tarea: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Student: ______________________</source>
        <translation>Estudiante: ______________________</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Student: %1</source>
        <translation>Estudiante: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Score each step: I independent, V verbal prompt, G gesture, M model, P physical help, - not done. Independent steps in percent at the bottom.</source>
        <translation>Anote cada paso: I sin ayuda, V ayuda verbal, G gesto, M modelo, P ayuda física, - no hecho. Abajo, el porcentaje de pasos hechos sin ayuda.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picture and description</source>
        <translation>Imagen y descripción</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Independent: ___ of %1 = ___%</source>
        <translation>Sin ayuda: ___ de %1 = ___%</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Cards: %1</source>
        <translation>Tarjetas: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Put the cards in order: %1</source>
        <translation>Ponga las tarjetas en orden: %1</translation>
    </message>
</context>
<context>
    <name>ProgramType</name>
    <message>
        <location filename="../src/students/ProgramType.cpp" line="+21"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <location filename="../src/library/Progress.cpp" line="+84"/>
        <source>&apos;%1&apos; is not a date and time</source>
        <translation>&apos;%1&apos; no es una fecha y hora</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; does not name a task</source>
        <translation>&apos;%1&apos; no nombra una tarea</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is not a task status</source>
        <translation>&apos;%1&apos; no es un estado de tarea</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the steps, incorrect moves or jump started steps are not numbers</source>
        <translation>los pasos, los movimientos incorrectos o los pasos colocados de antemano no son números</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>line %1: &apos;%2&apos; is not part of a record</source>
        <translation>línea %1: &apos;%2&apos; no forma parte de un registro</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Not started</source>
        <translation>Sin empezar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Learning (%1 of %2 in a row)</source>
        <translation>Aprendiendo (%1 de %2 seguidas)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mastered</source>
        <translation>Dominada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Below the criterion since mastered on %1</source>
        <translation>Por debajo del criterio desde que se dominó el %1</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>%1% in %2 sessions in a row is not a criterion</source>
        <translation>%1% en %2 sesiones seguidas no es un criterio</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <location filename="../src/students/ProgressChart.cpp" line="+35"/>
        <source>Correct placements (%)</source>
        <translation>Colocaciones correctas (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Steps done independently (%)</source>
        <translation>Pasos hechos sin ayuda (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Task time (seconds)</source>
        <translation>Tiempo de la tarea (segundos)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <location filename="../src/students/ProgressReport.cpp" line="+80"/>
        <source>Progress of %1</source>
        <translation>Progreso de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From %1 to %2</source>
        <translation>Del %1 al %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All sessions</source>
        <translation>Todas las sesiones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mastered: %1% of the steps done independently in %2 sessions in a row</source>
        <translation>Dominada: %1% de los pasos hechos sin ayuda en %2 sesiones seguidas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct (last)</source>
        <translation>Correctas (última)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Independent (last)</source>
        <translation>Sin ayuda (última)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mastery</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No task was recorded in these days.</source>
        <translation>No se registró ninguna tarea en estos días.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Placed</source>
        <translation>Colocado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Placed wrong</source>
        <translation>Colocado mal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong (%)</source>
        <translation>Mal (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prompts</source>
        <translation>Ayudas</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <location filename="../src/maintenance/WorkshopMedia.cpp" line="+21"/>
        <source>Press the first switch to move from picture to picture.  Press the second switch to choose the picture</source>
        <translation>Presiona el primer pulsador para pasar de una imagen a otra.  Presiona el segundo pulsador para elegir la imagen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the beginning of each task, the selected access mode is narrated.  In this case it is explaining how to select a picture using step scanning with two switches.</source>
        <translation>Al comienzo de cada tarea se explica en voz alta el modo de acceso elegido.  Aquí se explica cómo elegir una imagen con barrido paso a paso y dos pulsadores.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on the picture, or touch the picture with a touch window to select it.</source>
        <translation>Haz clic en la imagen, o tócala en la pantalla táctil, para elegirla.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the beginning of each task, the selected access mode is narrated.  In this case it is explaining that you select a picture by left clicking the picture with a mouse or touch the picture with a touch window.</source>
        <translation>Al comienzo de cada tarea se explica en voz alta el modo de acceso elegido.  Aquí se explica que una imagen se elige haciendo clic en ella con el botón izquierdo del mouse o tocándola en la pantalla táctil.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Press the switch when it gets to the picture that you want to select</source>
        <translation>Presiona el pulsador cuando llegue a la imagen que quieres elegir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the beginning of each task, the selected access mode is narrated.  In this case it is explaining that you select a picture by pressing the switch when it gets to the picture that you want to select.</source>
        <translation>Al comienzo de cada tarea se explica en voz alta el modo de acceso elegido.  Aquí se explica que una imagen se elige presionando el pulsador cuando el barrido llega a ella.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drag and Drop the picture to a part of the sequence</source>
        <translation>Arrastra la imagen y suéltala en un lugar de la secuencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the beginning of each task, the selected access mode is narrated.  In this case it is explaining that you place the picture in the sequence by dragging and dropping the picture with the mouse.</source>
        <translation>Al comienzo de cada tarea se explica en voz alta el modo de acceso elegido.  Aquí se explica que la imagen se coloca en la secuencia arrastrándola y soltándola con el mouse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click on the picture to pick it up. move the mouse to move the picture. click again to drop it.</source>
        <translation>Haz clic en la imagen para tomarla. Mueve el mouse para mover la imagen. Haz clic otra vez para soltarla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In the beginning of each task, the selected access mode is narrated.  In this case it is explaining that you pick up the picture by clicking on it, move the picture with the mouse to a part of the sequence, and click it again to drop it</source>
        <translation>Al comienzo de cada tarea se explica en voz alta el modo de acceso elegido.  Aquí se explica que la imagen se toma haciendo clic en ella, se lleva con el mouse a un lugar de la secuencia y se suelta con otro clic</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lets see how you did.</source>
        <translation>Veamos cómo te fue.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is said after the student places all the pictures and before the computer will check to see if they are in the correct position.</source>
        <translation>Se dice cuando el estudiante ha colocado todas las imágenes y antes de que la computadora compruebe si están en el lugar correcto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This doesn&apos;t go here, try again</source>
        <translation>Esto no va aquí, inténtalo de nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will be said when the computer finds a picture that is not in the correct sequence.</source>
        <translation>Se dice cuando la computadora encuentra una imagen que no está en el lugar correcto de la secuencia.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>doesn&apos;t go here, try again</source>
        <translation>no va aquí, inténtalo de nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the picture has an auditory narration recording associated with it, the above will be said as the ending part of the sentence with the auditory recorded narration in the beginning part of the sentence.  When recording this, speak it with an inflection as though you were saying ie. Dialing the Phone doesn&apos;t go here. Try Again</source>
        <translation>Si la imagen tiene una narración grabada, esta frase se dice como final de la oración, después de la narración de la imagen.  Al grabarla, use la entonación de una oración completa, p. ej. &quot;Marcar el teléfono no va aquí, inténtalo de nuevo&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep trying, you can do it</source>
        <translation>Sigue intentándolo, tú puedes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the pictures are not in the correct sequence, this is said.</source>
        <translation>Se dice cuando las imágenes no están en el orden correcto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Let&apos;s learn about</source>
        <translation>Vamos a aprender a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is said in the beginning of the lesson and part of the sentence explaining what the task is. It should be spoken with inflection as if you were saying ie. Let&apos;s learn about tying your shoes</source>
        <translation>Se dice al comienzo de la lección y es parte de la oración que explica de qué trata la tarea. Dígalo con la entonación de una oración completa, p. ej. &quot;Vamos a aprender a atarse los zapatos&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>first is</source>
        <translation>primero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is said during the lesson for the first picture and is the first part of a sentence.  It should be spoken with inflection. The computer points to a picture and says &apos;First is&apos; and then finishes the sentence with the auditory recording for that picture. ie first is picking up the phone</source>
        <translation>Se dice durante la lección para la primera imagen y es el comienzo de una oración.  Dígalo con entonación. La computadora señala una imagen, dice &apos;primero&apos; y termina la oración con la narración grabada de esa imagen, p. ej. &quot;primero, descolgar el teléfono&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>next is</source>
        <translation>después</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is said during the lesson any picture except the first picture and is the first part of a sentence.  It should be spoken with inflection.  The computer points to a picture and says &apos;Next is&apos; and then finishes the sentence with the auditory recording for that picture. ie. next is hanging up the phone.</source>
        <translation>Se dice durante la lección para cada imagen menos la primera y es el comienzo de una oración.  Dígalo con entonación.  La computadora señala una imagen, dice &apos;después&apos; y termina la oración con la narración grabada de esa imagen, p. ej. &quot;después, colgar el teléfono&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Now it is your turn</source>
        <translation>Ahora es tu turno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After the lesson is given, the computer says this to instruct the student that it will be his turn to sequence the pictures.</source>
        <translation>Al terminar la lección, la computadora dice esto para indicar al estudiante que ahora le toca a él ordenar las imágenes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Good job, you get 3 stars</source>
        <translation>Buen trabajo, tienes 3 estrellas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is a reward for completing the task and getting more incorrect placements than there are steps</source>
        <translation>Es la recompensa por terminar la tarea con más errores que pasos tiene la tarea</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Excellent, you get 4 stars</source>
        <translation>Excelente, tienes 4 estrellas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is a reward for completing the task and getting less incorrect placements than there are steps but at least one was incorrect</source>
        <translation>Es la recompensa por terminar la tarea con algún error, pero no más errores que pasos tiene la tarea</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Perfect, you get 5 stars</source>
        <translation>Perfecto, tienes 5 estrellas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is a reward for completing the task and having no incorrect placements</source>
        <translation>Es la recompensa por terminar la tarea sin ningún error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Let&apos;s see a video about</source>
        <translation>Veamos un video sobre cómo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is said before the task starts and is part of the sentence that describes the task. It should be spoken with inflection as if you were saying ie. Let&apos;s see a video about tying your shoes</source>
        <translation>Se dice antes de que empiece la tarea y es parte de la oración que la describe. Dígalo con la entonación de una oración completa, p. ej. &quot;Veamos un video sobre cómo atarse los zapatos&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Put the pictures in the correct order for</source>
        <translation>Pon las imágenes en el orden correcto para</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is said before the sequencing task begins and is part of the sentence explaining what the task is. It should be spoken with inflection as if you were saying ie. Put the pictures in the correct order for tying your shoes</source>
        <translation>Se dice antes de que empiece la tarea de secuencia y es parte de la oración que explica de qué trata la tarea. Dígalo con la entonación de una oración completa, p. ej. &quot;Pon las imágenes en el orden correcto para atarse los zapatos&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Very good.</source>
        <translation>Muy bien.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the option for showing the reward screen is turned off, this is said when the task is completed.</source>
        <translation>Si la opción de mostrar la pantalla de recompensa está desactivada, esto se dice al terminar la tarea.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next task</source>
        <translation>Siguiente tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a task is completed, this is the auditory narration for the button on the menu to continue to the next task.</source>
        <translation>Al terminar una tarea, es la narración del botón del menú que lleva a la siguiente tarea.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Same task again</source>
        <translation>La misma tarea otra vez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a task is completed, this is the auditory narration for the button on the menu to replay the same task again.</source>
        <translation>Al terminar una tarea, es la narración del botón del menú que repite la misma tarea.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Task selection menu</source>
        <translation>Menú de tareas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a task is completed, this is the auditory narration for the button on the menu to go back to the task selection menu.</source>
        <translation>Al terminar una tarea, es la narración del botón del menú que vuelve al menú de tareas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Let&apos;s read a story</source>
        <translation>Leamos un cuento sobre cómo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is said before the story starts and is part of the sentence that names the story. It should be spoken with inflection as if you were saying ie. Let&apos;s read to a story called The Circus</source>
        <translation>Se dice antes de que empiece el cuento y es parte de la oración que lo presenta. Dígalo con la entonación de una oración completa, p. ej. &quot;Leamos un cuento sobre cómo ir al circo&quot;.</translation>
    </message>
</context>
<context>
    <name>QtMediaPlayers</name>
    <message>
        <location filename="../src/platform/QtMediaPlayers.cpp" line="+19"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+66"/>
        <source>not a clip this computer can play</source>
        <translation>no es un video que esta computadora pueda reproducir</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>The clip %1 does not exist.</source>
        <translation>El video %1 no existe.</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <location filename="../src/platform/QtMessageBoxes.cpp" line="+9"/>
        <source>Stepwick</source>
        <translation>Stepwick</translation>
    </message>
</context>
<context>
    <name>QtPdfDocument</name>
    <message>
        <location filename="../src/platform/QtPdfDocument.cpp" line="+18"/>
        <source>%1 cannot be written.</source>
        <translation>%1 no se puede escribir.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The folder %1 cannot be made.</source>
        <translation>La carpeta %1 no se puede crear.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The document was already finished.</source>
        <translation>El documento ya estaba terminado.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Saved as %1.</source>
        <translation>Guardado como %1.</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <location filename="../src/platform/QtPrinter.cpp" line="+32"/>
        <source>No printer is set up, and the folder %1 cannot be made.</source>
        <translation>No hay ninguna impresora configurada y no se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The printer %1 cannot be used.</source>
        <translation>No se puede usar la impresora %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+44"/>
        <location line="+9"/>
        <source>No printer is set up, and %1 cannot be written.</source>
        <translation>No hay ninguna impresora configurada y no se puede escribir %1.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>The document was already finished.</source>
        <translation>El documento ya estaba terminado.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The page could not be sent to the printer %1.</source>
        <translation>No se pudo enviar la página a la impresora %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The page was sent to the printer %1.</source>
        <translation>La página se envió a la impresora %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No printer is set up, so the page was saved as %1.</source>
        <translation>No hay ninguna impresora configurada, así que la página se guardó como %1.</translation>
    </message>
</context>
<context>
    <name>QtWaveRecorder</name>
    <message>
        <location filename="../src/platform/QtWaveRecorder.cpp" line="+77"/>
        <source>No microphone was found.</source>
        <translation>No se encontró ningún micrófono.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The microphone %1 offers no sound format.</source>
        <translation>El micrófono %1 no ofrece ningún formato de sonido.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The microphone %1 cannot be opened.</source>
        <translation>No se puede abrir el micrófono %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Nothing was recorded, so %1 was not written.</source>
        <translation>No se grabó nada, así que no se escribió %1.</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <location filename="../src/students/ReportViewer.cpp" line="+49"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ResultsRecord</name>
    <message>
        <location filename="../src/library/ResultsRecord.cpp" line="+78"/>
        <source>The backup copy could not be made (%1); the results themselves are not affected.</source>
        <translation>No se pudo hacer la copia de seguridad (%1); los resultados no se ven afectados.</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>The results could not be saved (%1). They are kept and saved with the next task.</source>
        <translation>No se pudieron guardar los resultados (%1). Se conservan y se guardarán con la siguiente tarea.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The results of &quot;%1&quot; cannot be saved: the name cannot be used for a file.</source>
        <translation>No se pueden guardar los resultados de &quot;%1&quot;: ese nombre no se puede usar para un archivo.</translation>
    </message>
</context>
<context>
    <name>ReturnToMain</name>
    <message>
        <location filename="../src/app/ReturnToMain.cpp" line="+15"/>
        <source>Back to the Main Menu</source>
        <translation>Volver al menú principal</translation>
    </message>
</context>
<context>
    <name>ReviewWord</name>
    <message>
        <location filename="../src/library/ReviewWord.cpp" line="+13"/>
        <source>line 1: the file is empty, the review word is missing</source>
        <translation>línea 1: el archivo está vacío, falta la palabra de repaso</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The review word cannot be blank.</source>
        <translation>La palabra de repaso no puede estar en blanco.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The review word</source>
        <translation>La palabra de repaso</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <location filename="../src/audio/Sound.cpp" line="+15"/>
        <source>Couldn&apos;t find file </source>
        <translation>No se encontró el archivo </translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <location filename="../src/platform/EspeakSynth.cpp" line="+39"/>
        <source>The speech synthesizer cannot start: %1</source>
        <translation>El sintetizador de voz no puede iniciarse: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The speech synthesizer stopped unexpectedly.</source>
        <translation>El sintetizador de voz se detuvo inesperadamente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its data (espeak-ng-data) was not found.</source>
        <translation>no se encontraron sus datos (espeak-ng-data).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The speech synthesizer has no voice for &quot;%1&quot;.</source>
        <translation>El sintetizador de voz no tiene voz para &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a library it needs (libespeak-ng) is missing.</source>
        <translation>falta una biblioteca que necesita (libespeak-ng).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The speech synthesizer could not speak the text.</source>
        <translation>El sintetizador de voz no pudo decir el texto.</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>%1 was not found.</source>
        <translation>no se encontró %1.</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+18"/>
        <source>The speech synthesizer did not finish in time.</source>
        <translation>El sintetizador de voz no terminó a tiempo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The speech synthesizer gave no sound.</source>
        <translation>El sintetizador de voz no produjo ningún sonido.</translation>
    </message>
</context>
<context>
    <name>SpeedSteps</name>
    <message>
        <location filename="../src/students/SpeedSteps.cpp" line="+25"/>
        <source>Can&apos;t go any faster</source>
        <translation>No puede ir más rápido</translation>
    </message>
</context>
<context>
    <name>StepLog</name>
    <message>
        <location filename="../src/library/StepLog.cpp" line="+112"/>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the %1 &apos;%2&apos; is not a number from %3 to %4</source>
        <translation>el valor %1 &apos;%2&apos; no es un número de %3 a %4</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the %1 &apos;%2&apos; is neither yes nor no</source>
        <translation>el valor %1 &apos;%2&apos; no es ni yes ni no</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the %1 &apos;%2&apos; is not a date and time</source>
        <translation>el valor %1 &apos;%2&apos; no es una fecha y hora</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 fields instead of %2</source>
        <translation>%1 campos en lugar de %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the %1 &apos;%2&apos; is not a number of seconds</source>
        <translation>el valor %1 &apos;%2&apos; no es un número de segundos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the prompt &apos;%1&apos; is none of I, V, G, M, P</source>
        <translation>la ayuda &apos;%1&apos; no es ninguna de I, V, G, M, P</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The step log could not be saved (%1). Its rows are kept and saved with the next task.</source>
        <translation>El registro de pasos no se pudo guardar (%1). Sus filas se conservan y se guardan con la próxima tarea.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The step log of &quot;%1&quot; cannot be saved: the name cannot be used for a file.</source>
        <translation>El registro de pasos de &quot;%1&quot; no se puede guardar: el nombre no sirve para un archivo.</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>this is not the header of a step log</source>
        <translation>esta no es la cabecera de un registro de pasos</translation>
    </message>
</context>
<context>
    <name>StudentFiles</name>
    <message>
        <location filename="../src/library/StudentFiles.cpp" line="+60"/>
        <source>%1 was not removed: %2</source>
        <translation>No se quitó a %1: %2</translation>
    </message>
</context>
<context>
    <name>StudentNames</name>
    <message>
        <location filename="../src/students/StudentNames.cpp" line="+48"/>
        <source>An entry is required</source>
        <translation>Escriba un nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A valid entry cannot start with a space</source>
        <translation>El nombre no puede empezar con un espacio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A valid entry cannot end with a space</source>
        <translation>El nombre no puede terminar con un espacio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A name can only contain letters (of any alphabet), digits, spaces, apostrophes (&apos; or ’), hyphens (-) and underscores (_)</source>
        <translation>Un nombre solo puede contener letras (de cualquier alfabeto), dígitos, espacios, apóstrofos (&apos; o ’), guiones (-) y guiones bajos (_)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A name can be at most %1 characters long</source>
        <translation>Un nombre puede tener como máximo %1 caracteres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is a name the computer keeps for its own use, please enter another name</source>
        <translation>&quot;%1&quot; es un nombre que la computadora reserva para su propio uso; escriba otro nombre</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A name cannot end in &quot;_steps&quot; (the program keeps each student&apos;s steps in a file of that name), please enter another name</source>
        <translation>Un nombre no puede terminar en &quot;_steps&quot; (el programa guarda los pasos de cada estudiante en un archivo con ese nombre); escriba otro nombre</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A student by this name exists already, please enter a new name</source>
        <translation>Ya existe un estudiante con ese nombre; escriba otro nombre</translation>
    </message>
</context>
<context>
    <name>SwitchTestPad</name>
    <message>
        <location filename="../src/students/SwitchTimingPanel.cpp" line="+44"/>
        <source>Switch test: press the switch here</source>
        <translation>Prueba de pulsador: pulse el pulsador aquí</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The switch test is not running</source>
        <translation>La prueba de pulsador no está en marcha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Pulsado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press the switch now</source>
        <translation>Pulse el pulsador ahora</translation>
    </message>
</context>
<context>
    <name>SwitchTimingControls</name>
    <message>
        <location line="+71"/>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switch presses</source>
        <translation>Pulsaciones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hold the switch this long before a press counts:</source>
        <translation>Mantener el pulsador este tiempo antes de que cuente:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ignore a new press this soon after the last one:</source>
        <translation>Ignorar una pulsación nueva tan pronto tras la anterior:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Act when the switch is let go, not when it is pressed</source>
        <translation>Actuar al soltar el pulsador, no al pulsarlo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scanning</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extra time on the first picture of a round:</source>
        <translation>Tiempo extra en la primera imagen de una vuelta:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timed scanning stops after this many rounds without a choice:</source>
        <translation>El barrido automático se detiene tras estas vueltas sin elección:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timed scanning waits while a sentence is spoken</source>
        <translation>El barrido automático espera mientras se dice una frase</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Say each picture&apos;s name as the highlight reaches it</source>
        <translation>Decir el nombre de cada imagen cuando el resaltado llega a ella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan the buttons too (leave the task, review, video)</source>
        <translation>Recorrer también los botones (salir de la tarea, repaso, vídeo)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Highlight and reward</source>
        <translation>Resaltado y recompensa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Standard (%1 pixels)</source>
        <translation>Estándar (%1 píxeles)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+76"/>
        <source>%1 pixels</source>
        <translation>%1 píxeles</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Highlight frame:</source>
        <translation>Marco del resaltado:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The marquee (standard)</source>
        <translation>La marquesina (estándar)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Highlight colour:</source>
        <translation>Color del resaltado:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quiet reward: no song and no stars (still said and recorded)</source>
        <translation>Recompensa tranquila: sin canción ni estrellas (se dice y se registra igual)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switch test</source>
        <translation>Prueba de pulsador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start the test, then let the student press the switch a few times as if choosing a picture. Stop it after five presses or more.</source>
        <translation>Inicie la prueba y deje que el estudiante pulse el pulsador varias veces como si eligiera una imagen. Deténgala tras cinco pulsaciones o más.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+116"/>
        <location line="+1"/>
        <source>Start Switch Test</source>
        <translation>Iniciar prueba de pulsador</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Use Suggested Times</source>
        <translation>Usar los tiempos sugeridos</translation>
    </message>
    <message>
        <location line="+91"/>
        <location line="+1"/>
        <source>Stop Switch Test</source>
        <translation>Detener prueba de pulsador</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No press yet.</source>
        <translation>Aún no hay pulsaciones.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press lengths (ms): %1</source>
        <translation>Duración de las pulsaciones (ms): %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaps between presses (ms): %1</source>
        <translation>Pausas entre pulsaciones (ms): %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Press the switch at least %1 times for a suggestion.</source>
        <translation>Pulse el pulsador al menos %1 veces para obtener una sugerencia.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suggested hold time: %1 ms.</source>
        <translation>Tiempo de mantenimiento sugerido: %1 ms.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suggested hold time: none (every press was long enough).</source>
        <translation>Tiempo de mantenimiento sugerido: ninguno (todas las pulsaciones duraron lo suficiente).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suggested repeat time: %1 ms.</source>
        <translation>Tiempo de repetición sugerido: %1 ms.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suggested repeat time: none (no press came too soon).</source>
        <translation>Tiempo de repetición sugerido: ninguno (ninguna pulsación llegó demasiado pronto).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presses of %1 ms or less would not count (%2 of them).</source>
        <translation>Las pulsaciones de %1 ms o menos no contarían (%2).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Presses too soon after the one before would not count (%1 of them).</source>
        <translation>Las pulsaciones demasiado pronto tras la anterior no contarían (%1).</translation>
    </message>
</context>
<context>
    <name>TaskFile</name>
    <message>
        <location filename="../src/library/TaskFile.cpp" line="+16"/>
        <source>line %1: the step count %2 is not between %3 and %4</source>
        <translation>línea %1: el número de pasos %2 no está entre %3 y %4</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>A task needs %1 to %2 steps; this one has %3.</source>
        <translation>Una tarea necesita de %1 a %2 pasos; esta tiene %3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The task title</source>
        <translation>El título de la tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The task category</source>
        <translation>La categoría de la tarea</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The video file name</source>
        <translation>El nombre del archivo de video</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture file of step %1</source>
        <translation>El archivo de imagen del paso %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>The task id</source>
        <translation>El identificador de la tarea</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The introduction file name</source>
        <translation>El nombre del archivo de la introducción</translation>
    </message>
</context>
<context>
    <name>TaskListTexts</name>
    <message>
        <location filename="../src/library/TaskListTexts.cpp" line="+41"/>
        <source> Steps</source>
        <translation> pasos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (with video)</source>
        <translation> (con video)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>At least one selection must be made</source>
        <translation>Elija por lo menos una tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the white box next to the task to select it.  You may select more than one task.</source>
        <translation>Haga clic en la casilla blanca junto a la tarea para elegirla.  Puede elegir más de una tarea.</translation>
    </message>
</context>
<context>
    <name>TaskSlots</name>
    <message>
        <location filename="../src/maintenance/TaskSlots.cpp" line="+27"/>
        <source>This picture has already been used in this task</source>
        <translation>Esta imagen ya se usó en esta tarea</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>At least 2 steps are required</source>
        <translation>Se necesitan por lo menos 2 pasos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A task with this description and number of steps already exists in the tasks database</source>
        <translation>Ya existe en la biblioteca una tarea con esta descripción y este número de pasos</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <location filename="../src/platform/WavFile.cpp" line="+78"/>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is not a file</source>
        <translation>%1 no es un archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is empty</source>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a sound file that can be played: %2</source>
        <translation>%1 no es un archivo de sonido que se pueda reproducir: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has no usable sound format</source>
        <translation>%1 no tiene un formato de sonido utilizable</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 cannot be decoded: %2</source>
        <translation>No se puede decodificar %1: %2</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown sound encoding %1</source>
        <translation>codificación de sonido desconocida %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sound format</source>
        <translation>sin formato de sonido</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot hold this sound</source>
        <translation>%1 no puede contener este sonido</translation>
    </message>
</context>
<context>
    <name>WindowSetup</name>
    <message>
        <location filename="../src/app/WindowSetup.cpp" line="+48"/>
        <source>Stepwick</source>
        <translation>Stepwick</translation>
    </message>
</context>
<context>
    <name>WorkshopFiles</name>
    <message>
        <location filename="../src/maintenance/WorkshopFiles.cpp" line="+79"/>
        <source>Taskid is empty, delete has a problem</source>
        <translation>El identificador de la tarea está vacío; no se puede eliminar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>A Picture is Required</source>
        <translation>Falta la imagen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Category must be entered for this Picture. </source>
        <translation>Escriba una categoría para esta imagen. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Picture Description is Required</source>
        <translation>Falta la descripción de la imagen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A Picture with this description already exists in the pictures database</source>
        <translation>Ya existe en la biblioteca una imagen con esta descripción</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/app/main/main.cpp" line="+29"/>
        <location line="+52"/>
        <source>Stepwick</source>
        <translation>Stepwick</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Usage: stepwick [--app-folder DIR] [--language CODE] [--high-contrast]
  --app-folder DIR  keep the task library and students&apos; data in DIR
  --language CODE   show and speak this language (en, es), not the desktop&apos;s
  --high-contrast   white and yellow on black (also when the desktop&apos;s theme is a
                    high-contrast one)
</source>
        <translation>Uso: stepwick [--app-folder CARPETA] [--language CÓDIGO] [--high-contrast]
  --app-folder CARPETA  guardar la biblioteca de tareas y los datos de los estudiantes en CARPETA
  --language CÓDIGO     mostrar y hablar este idioma (en, es), en lugar del del escritorio
  --high-contrast       blanco y amarillo sobre negro (también cuando el tema del escritorio es
                        de alto contraste)
</translation>
    </message>
</context>
</TS>
