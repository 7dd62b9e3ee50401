<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessOptions</name>
    <message>
        <source>No speech service was found on this computer. Speak needs speech-dispatcher with a voice installed.</source>
        <translation>No se encontró ningún servicio de voz en este equipo. Hablar necesita speech-dispatcher con una voz instalada.</translation>
    </message>
    <message>
        <source>Find %1</source>
        <extracomment>Spoken at the start of a game: the first book to find.</extracomment>
        <translation>Busca %1</translation>
    </message>
    <message>
        <source>%1 complete. %2</source>
        <extracomment>Spoken after the last book of a section: the section&apos;s name, then the next book.</extracomment>
        <translation>%1 completo. %2</translation>
    </message>
    <message>
        <source>%1, not yet</source>
        <extracomment>Spoken after a click on a book that is not due yet.</extracomment>
        <translation>%1, todavía no</translation>
    </message>
    <message>
        <source>Finished in %1.</source>
        <extracomment>Spoken when the last book is found: the game&apos;s time (&quot;1 minute 5 seconds&quot;).</extracomment>
        <translation>Terminado en %1.</translation>
    </message>
</context>
<context>
    <name>AllPlayers</name>
    <message>
        <source>All Players</source>
        <translation>Todos los jugadores</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Best whole game</source>
        <translation>Mejor partida completa</translation>
    </message>
    <message>
        <source>Wrong clicks, last 5</source>
        <translation>Clics equivocados, últimas 5</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Para repasar hoy</translation>
    </message>
    <message>
        <source>Weakest section</source>
        <translation>Sección más débil</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>players.csv</source>
        <translation>jugadores.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The players could not be written to %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what went wrong.</extracomment>
        <translation>No se pudieron escribir los jugadores en %1: %2</translation>
    </message>
    <message>
        <source>Exporting every player&apos;s games...</source>
        <translation>Exportando las partidas de todos los jugadores…</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
</context>
<context>
    <name>BestRounds</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>The calls of a round of calls answered right: &quot;8 of 10&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Best Rounds</source>
        <translation>Mejores rondas</translation>
    </message>
    <message>
        <source>&amp;Calls:</source>
        <translation>&amp;Preguntas:</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Acierto</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>&amp;Review Round...</source>
        <translation>&amp;Repasar la ronda...</translation>
    </message>
    <message>
        <source>No round of %1 is stored yet for this player and Bible. Play one from Learn &gt; Calls.</source>
        <translation>Aún no hay ninguna ronda de «%1» guardada para este jugador y esta Biblia. Juega una desde Aprender &gt; Preguntas.</translation>
    </message>
</context>
<context>
    <name>BibleMenu</name>
    <message>
        <source>&amp;Bible</source>
        <translation>&amp;Biblia</translation>
    </message>
    <message>
        <source>Protestant (66 books)</source>
        <translation>Protestante (66 libros)</translation>
    </message>
    <message>
        <source>Protestant, Luther&apos;s order (66 books)</source>
        <translation>Protestante, orden de Lutero (66 libros)</translation>
    </message>
    <message>
        <source>Catholic (73 books)</source>
        <translation>Católica (73 libros)</translation>
    </message>
    <message>
        <source>Orthodox (76 books)</source>
        <translation>Ortodoxa (76 libros)</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>A game is being played. Change the Bible and reset the board?</source>
        <translation>Hay una partida en curso. ¿Cambiar la Biblia y reiniciar el tablero?</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Game time</source>
        <translation>Tiempo de juego</translation>
    </message>
    <message>
        <source>Place %1</source>
        <extracomment>A book button whose caption is hidden, named by its place on the board.</extracomment>
        <translation>Lugar %1</translation>
    </message>
</context>
<context>
    <name>BookFile</name>
    <message>
        <source>Reading a book text</source>
        <translation>leer el texto de un libro</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>The file cannot be read: it is a folder.</source>
        <translation>No se puede leer el archivo: es una carpeta.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>The file cannot be read: it is not a regular file.</source>
        <translation>No se puede leer el archivo: no es un archivo normal.</translation>
    </message>
    <message>
        <source>The text is damaged: it is larger than %1 KB.</source>
        <extracomment>%1 is the largest size of a book text, in kilobytes.</extracomment>
        <translation>El texto está dañado: ocupa más de %1 KB.</translation>
    </message>
</context>
<context>
    <name>BookLink</name>
    <message>
        <source>Opens the text of %1</source>
        <translation>Abre el texto sobre %1</translation>
    </message>
</context>
<context>
    <name>Calls</name>
    <message>
        <source>Where Is It?</source>
        <translation>¿Dónde está?</translation>
    </message>
    <message>
        <source>Before and After</source>
        <translation>Antes y después</translation>
    </message>
    <message>
        <source>Next Book</source>
        <translation>Libro siguiente</translation>
    </message>
</context>
<context>
    <name>CallsMenu</name>
    <message>
        <source>&amp;Calls</source>
        <translation>Pre&amp;guntas</translation>
    </message>
    <message>
        <source>&amp;Where Is It?</source>
        <translation>¿&amp;Dónde está?</translation>
    </message>
    <message>
        <source>&amp;Before and After</source>
        <translation>&amp;Antes y después</translation>
    </message>
    <message>
        <source>&amp;Next Book</source>
        <translation>&amp;Libro siguiente</translation>
    </message>
    <message>
        <source>Next Book&apos;s T&amp;ime</source>
        <translation>&amp;Tiempo de «Libro siguiente»</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A choice of the time Next Book gives each call.</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Take &amp;Turns...</source>
        <translation>Por t&amp;urnos...</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>A game is being played. Start the calls and reset the board?</source>
        <translation>Hay una partida en curso. ¿Empezar las preguntas y reiniciar el tablero?</translation>
    </message>
    <message>
        <source>Taking turns needs two players or more. Add them under Learn &gt; Player &gt; New Player.</source>
        <translation>Para jugar por turnos hacen falta al menos dos jugadores. Añádelos en Aprender &gt; Jugador &gt; Nuevo jugador.</translation>
    </message>
    <message>
        <source>Best &amp;Rounds...</source>
        <translation>&amp;Mejores rondas...</translation>
    </message>
</context>
<context>
    <name>CallsPlay</name>
    <message>
        <source>Where is %1?</source>
        <extracomment>A call of Where Is It?: the player clicks the place of the book.</extracomment>
        <translation>¿Dónde está %1?</translation>
    </message>
    <message>
        <source>Before and after %1</source>
        <extracomment>A call of Before and After: the player clicks the book before it, then the book after it.</extracomment>
        <translation>Antes y después de %1</translation>
    </message>
    <message>
        <source>What comes after %1?</source>
        <extracomment>A call of Next Book: the player clicks the book that follows it.</extracomment>
        <translation>¿Qué viene después de %1?</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Under the clock while several players take turns: %1 is the player&apos;s name.</extracomment>
        <translation>Le toca a %1</translation>
    </message>
    <message>
        <source>Quillery: %1&apos;s turn</source>
        <extracomment>The window&apos;s title while several players take turns: %1 is the player&apos;s name.</extracomment>
        <translation>Quillery: le toca a %1</translation>
    </message>
</context>
<context>
    <name>CallsTable</name>
    <message>
        <source>Call</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>right</source>
        <translation>bien</translation>
    </message>
    <message>
        <source>too late</source>
        <translation>demasiado tarde</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>The score of a round of calls: %1 calls right of %2.</extracomment>
        <translation>%1 de %2 bien</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A player&apos;s score beside the others&apos; after turns: %1 is the name, %2 the score.</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>ClassDb</name>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Se perdió la conexión con el servidor.</translation>
    </message>
    <message>
        <source>a name is blank</source>
        <translation>un nombre está en blanco</translation>
    </message>
    <message numerus="yes">
        <source>a name is longer than %n characters</source>
        <translation>
            <numerusform>un nombre tiene más de %n carácter</numerusform>
            <numerusform>un nombre tiene más de %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>a name holds a control or format character</source>
        <translation>un nombre contiene un carácter de control o de formato</translation>
    </message>
    <message>
        <source>a name holds markup (&lt;, &gt; or &amp;)</source>
        <translation>un nombre contiene marcas (&lt;, &gt; o &amp;)</translation>
    </message>
    <message>
        <source>The pupils&apos; file must begin with the line &quot;name&quot;.</source>
        <translation>El archivo de alumnos debe empezar con la línea «name».</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is there twice</source>
        <translation>el nombre «%1» aparece dos veces</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>No pupil was added, because of these lines of the pupils&apos; file:</source>
        <translation>No se añadió ningún alumno por estas líneas del archivo de alumnos:</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is missing.</source>
        <translation>Las tablas de la clase están dañadas: falta su versión.</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is not one number.</source>
        <translation>Las tablas de la clase están dañadas: su versión no es un único número.</translation>
    </message>
    <message>
        <source>The class tables have version %1, made by a later build of Quillery; this one knows version %2.</source>
        <translation>Las tablas de la clase tienen la versión %1, de una versión más nueva de Quillery; esta conoce la versión %2.</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is %1.</source>
        <translation>Las tablas de la clase están dañadas: su versión es %1.</translation>
    </message>
    <message>
        <source>The class tables are damaged: a role of a class is named &quot;%1&quot;.</source>
        <translation>Las tablas de la clase están dañadas: un rol de una clase se llama «%1».</translation>
    </message>
    <message>
        <source>The class tables are damaged: a code is not one that Quillery makes.</source>
        <translation>Las tablas de la clase están dañadas: un código no es de los que crea Quillery.</translation>
    </message>
    <message>
        <source>The class&apos;s name is refused: %1.</source>
        <translation>El nombre de la clase no se acepta: %1.</translation>
    </message>
    <message>
        <source>This connection belongs to no class.</source>
        <translation>Esta conexión no pertenece a ninguna clase.</translation>
    </message>
    <message>
        <source>its clicks are not a game&apos;s.</source>
        <translation>sus clics no son los de una partida.</translation>
    </message>
    <message>
        <source>its books are not of its Bible.</source>
        <translation>sus libros no son de su Biblia.</translation>
    </message>
    <message>
        <source>The class database is damaged: the game finished at %1: %2</source>
        <extracomment>%1 is a pupil&apos;s game&apos;s finish, %2 what is wrong with it.</extracomment>
        <translation>La base de datos de la clase está dañada: la partida terminada el %1: %2</translation>
    </message>
    <message>
        <source>Reading a pupil&apos;s games</source>
        <translation>Lectura de las partidas de un alumno</translation>
    </message>
    <message>
        <source>The pupil has no game %1.</source>
        <translation>El alumno no tiene ninguna partida %1.</translation>
    </message>
    <message>
        <source>The class database was made by an earlier build of Quillery: the teacher brings it up to date by running quillery --create-class again.</source>
        <translation>La base de datos de la clase la creó una versión anterior de Quillery: el profesor la pone al día ejecutando de nuevo quillery --create-class.</translation>
    </message>
    <message>
        <source>The class database is damaged: its version cannot be read (%1).</source>
        <translation>La base de datos de la clase está dañada: no se puede leer su versión (%1).</translation>
    </message>
    <message>
        <source>The class database is damaged: its version is not one number.</source>
        <translation>La base de datos de la clase está dañada: su versión no es un único número.</translation>
    </message>
    <message>
        <source>The class database has version %1, made by a later build of Quillery; this one knows version %2. Install the later build on this computer.</source>
        <translation>La base de datos de la clase tiene la versión %1, de una versión más reciente de Quillery; esta conoce la versión %2. Instala la versión más reciente en este ordenador.</translation>
    </message>
    <message>
        <source>The class database is damaged: the table %1 is missing.</source>
        <extracomment>%1 is a table of the class database, as quillery.games.</extracomment>
        <translation>La base de datos de la clase está dañada: falta la tabla %1.</translation>
    </message>
    <message>
        <source>The class database is damaged: the table %1 lacks columns that Quillery needs.</source>
        <translation>La base de datos de la clase está dañada: a la tabla %1 le faltan columnas que Quillery necesita.</translation>
    </message>
</context>
<context>
    <name>ClassMenu</name>
    <message>
        <source>&amp;Join a Class...</source>
        <translation>&amp;Unirse a una clase...</translation>
    </message>
    <message>
        <source>&amp;Leave Class</source>
        <translation>Sa&amp;lir de la clase</translation>
    </message>
    <message>
        <source>&amp;Class %1: %2</source>
        <extracomment>The class item of a pupil: the class&apos;s name and the pupil&apos;s.</extracomment>
        <translation>Cl&amp;ase %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Class %1: %n game(s) waiting to be sent</source>
        <translation>
            <numerusform>Cl&amp;ase %1: %n partida pendiente de enviar</numerusform>
            <numerusform>Cl&amp;ase %1: %n partidas pendientes de enviar</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave the class %1? Your games stay on this computer.</source>
        <translation>¿Salir de la clase %1? Tus partidas se quedan en esta computadora.</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) not yet sent will not reach the class.</source>
        <translation>
            <numerusform>%n partida aún no enviada no llegará a la clase.</numerusform>
            <numerusform>%n partidas aún no enviadas no llegarán a la clase.</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave Class</source>
        <translation>Salir de la clase</translation>
    </message>
    <message>
        <source>Class Pro&amp;gress...</source>
        <translation>Progreso de la &amp;clase...</translation>
    </message>
    <message>
        <source>Not sent yet: %1</source>
        <extracomment>The class item&apos;s tool tip while games wait: %1 what the last try to send them met.</extracomment>
        <translation>Aún sin enviar: %1</translation>
    </message>
</context>
<context>
    <name>ClassProgress</name>
    <message>
        <source>Reading the class</source>
        <translation>Lectura de la clase</translation>
    </message>
    <message>
        <source>Class Progress</source>
        <translation>Progreso de la clase</translation>
    </message>
    <message>
        <source>%1 failed on %2: %3</source>
        <translation>%1 falló en %2: %3</translation>
    </message>
    <message>
        <source>Password of %1:</source>
        <translation>Contraseña de %1:</translation>
    </message>
    <message>
        <source>The class database&apos;s connection of your teacher&apos;s account (host=... dbname=... user=...):</source>
        <translation>La conexión a la base de datos de la clase con tu cuenta de docente (host=... dbname=... user=...):</translation>
    </message>
    <message>
        <source>That is not a connection Quillery reads: give host=... dbname=... user=...</source>
        <translation>Quillery no entiende esa conexión: indica host=... dbname=... user=...</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Games this week</source>
        <translation>Partidas esta semana</translation>
    </message>
    <message>
        <source>Drills this week</source>
        <translation>Prácticas esta semana</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Prácticas</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>Más falladas</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>class.csv</source>
        <translation>clase.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The name of a pupil in a window&apos;s title: the class and the pupil.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reading the class from %1...</source>
        <translation>Leyendo la clase de %1...</translation>
    </message>
    <message>
        <source>Flawless game</source>
        <translation>Partida sin errores</translation>
    </message>
    <message>
        <source>The chance of a game with no wrong click today, as the pupil&apos;s Progress shows it</source>
        <translation>La probabilidad de una partida sin ningún clic equivocado hoy, como la muestra el Progreso del alumno</translation>
    </message>
    <message>
        <source>Reading the pupils&apos; games...</source>
        <translation>Leyendo las partidas de los alumnos...</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progreso...</translation>
    </message>
    <message>
        <source>Review &amp;History...</source>
        <translation>&amp;Historial de partidas...</translation>
    </message>
    <message>
        <source>Reading the pupils&apos; games</source>
        <translation>Lectura de las partidas de los alumnos</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>%1 is a whole number of per cent, as &quot;34&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%1 for %2 (%n time(s))</source>
        <extracomment>A wrong click of the class: %1 the book clicked, %2 the book that was due, %n how often.</extracomment>
        <translation>
            <numerusform>%1 en vez de %2 (%n vez)</numerusform>
            <numerusform>%1 en vez de %2 (%n veces)</numerusform>
        </translation>
    </message>
    <message>
        <source>The class has made no wrong click yet.</source>
        <translation>La clase todavía no ha hecho ningún clic equivocado.</translation>
    </message>
    <message>
        <source>The class&apos;s most common mix-ups: %1</source>
        <translation>Las confusiones más frecuentes de la clase: %1</translation>
    </message>
    <message>
        <source>Reading the games of %1...</source>
        <translation>Leyendo las partidas de %1...</translation>
    </message>
    <message>
        <source>Reading a pupil&apos;s games</source>
        <translation>Lectura de las partidas de un alumno</translation>
    </message>
    <message>
        <source>Review History: %1</source>
        <translation>Historial de partidas: %1</translation>
    </message>
</context>
<context>
    <name>ClassRead</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Class database</source>
        <translation>Base de datos de la clase</translation>
    </message>
</context>
<context>
    <name>ClassSender</name>
    <message>
        <source>The class&apos;s address is not one Quillery reads.</source>
        <translation>Quillery no entiende la dirección de la clase.</translation>
    </message>
    <message>
        <source>Sending games to the class</source>
        <translation>Envío de partidas a la clase</translation>
    </message>
    <message numerus="yes">
        <source>The class database refused %n game(s), which stay on this computer: %1</source>
        <extracomment>%1 is what the class database said of the last game it refused.</extracomment>
        <translation>
            <numerusform>La base de datos de la clase rechazó %n partida, que se queda en este ordenador: %1</numerusform>
            <numerusform>La base de datos de la clase rechazó %n partidas, que se quedan en este ordenador: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearScoreboard</name>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>Erase All The High Scores?</source>
        <translation>¿Borrar todas las mejores puntuaciones?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Learn the order of the books of the Bible.</source>
        <translation>Aprende el orden de los libros de la Biblia.</translation>
    </message>
    <message>
        <source>Make or upgrade a class in a class database, without a window.</source>
        <translation>Crea o actualiza una clase en una base de datos de clases, sin ventana.</translation>
    </message>
    <message>
        <source>The class database&apos;s libpq connection string.</source>
        <translation>La cadena de conexión libpq de la base de datos de clases.</translation>
    </message>
    <message>
        <source>The class&apos;s name.</source>
        <translation>El nombre de la clase.</translation>
    </message>
    <message>
        <source>A CSV file of pupils&apos; names under the header line &quot;name&quot;.</source>
        <translation>Un archivo CSV con los nombres de los alumnos bajo la línea de encabezado «name».</translation>
    </message>
    <message>
        <source>Copyright 2026 The Quillery developers.
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY.
</source>
        <extracomment>The licence line below the version of --version.</extracomment>
        <translation>Copyright 2026 Los desarrolladores de Quillery.
Licencia GPL-3.0-or-later: GNU GPL versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: puedes modificarlo y redistribuirlo. NO HAY GARANTÍA.
</translation>
    </message>
    <message>
        <source>--create-class needs --database and --name.</source>
        <translation>--create-class necesita --database y --name.</translation>
    </message>
</context>
<context>
    <name>CreateClass</name>
    <message>
        <source>The database connection is not one Quillery reads: give host=... dbname=... and, if needed, port=... user=... sslmode=...</source>
        <translation>Quillery no entiende la conexión a la base de datos: indica host=... dbname=... y, si hace falta, port=... user=... sslmode=...</translation>
    </message>
    <message>
        <source>The pupils&apos; file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo de alumnos %1: %2</translation>
    </message>
    <message>
        <source>Making the class</source>
        <translation>Creación de la clase</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>%n alumno añadido.</numerusform>
            <numerusform>%n alumnos añadidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 failed on %2: %3</source>
        <translation>%1 falló en %2: %3</translation>
    </message>
</context>
<context>
    <name>Dao</name>
    <message>
        <source>Opening the score file</source>
        <translation>abrir el archivo de puntuaciones</translation>
    </message>
    <message>
        <source>Opening the score table</source>
        <translation>abrir la tabla de puntuaciones</translation>
    </message>
    <message>
        <source>Reading the score table</source>
        <translation>leer la tabla de puntuaciones</translation>
    </message>
    <message>
        <source>Storing a score</source>
        <translation>guardar una puntuación</translation>
    </message>
    <message>
        <source>Deleting a score</source>
        <translation>borrar una puntuación</translation>
    </message>
    <message>
        <source>The score file is damaged: it holds the %1 %2, which the program never makes.</source>
        <translation>El archivo de puntuaciones está dañado: contiene el objeto %2 de tipo %1, que el programa nunca crea.</translation>
    </message>
    <message>
        <source>The score file is damaged: its schema entry %1 is not a table or an index.</source>
        <translation>El archivo de puntuaciones está dañado: su entrada de esquema %1 no es una tabla ni un índice.</translation>
    </message>
    <message>
        <source>Qt SQL has no SQLite driver (QSQLITE).</source>
        <translation>Qt SQL no tiene controlador de SQLite (QSQLITE).</translation>
    </message>
    <message>
        <source>The SQLite driver gives no connection handle.</source>
        <translation>El controlador de SQLite no proporciona ningún identificador de conexión.</translation>
    </message>
    <message>
        <source>The score file is read-only.</source>
        <translation>El archivo de puntuaciones es de solo lectura.</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>No hay ninguna base de datos abierta.</translation>
    </message>
    <message>
        <source>Record set type %1 is not supported.</source>
        <translation>El tipo de conjunto de registros %1 no es compatible.</translation>
    </message>
    <message>
        <source>Not a query of all fields of one table: %1</source>
        <translation>No es una consulta de todos los campos de una sola tabla: %1</translation>
    </message>
    <message>
        <source>The table has no field %1.</source>
        <translation>La tabla no tiene el campo %1.</translation>
    </message>
    <message>
        <source>The field %1 of the new row holds no value.</source>
        <translation>El campo %1 de la fila nueva no tiene ningún valor.</translation>
    </message>
    <message>
        <source>There is no current row to read the field %1 from.</source>
        <translation>No hay ninguna fila actual de la que leer el campo %1.</translation>
    </message>
    <message>
        <source>The field %1 of the current row holds no value (NULL).</source>
        <translation>El campo %1 de la fila actual no tiene ningún valor (NULL).</translation>
    </message>
    <message>
        <source>The field %1 was set without a new row being begun.</source>
        <translation>Se asignó el campo %1 sin haber empezado una fila nueva.</translation>
    </message>
    <message>
        <source>No new row was begun.</source>
        <translation>No se empezó ninguna fila nueva.</translation>
    </message>
    <message>
        <source>There is no current row to delete.</source>
        <translation>No hay ninguna fila actual que borrar.</translation>
    </message>
    <message>
        <source>The table has no field %1 to find the row by.</source>
        <translation>La tabla no tiene el campo %1 para buscar la fila.</translation>
    </message>
    <message>
        <source>The row with %1 %2 could not be deleted: it is still in the table.</source>
        <translation>No se pudo borrar la fila con %1 %2: sigue en la tabla.</translation>
    </message>
    <message>
        <source>The score file is damaged: %1</source>
        <translation>El archivo de puntuaciones está dañado: %1</translation>
    </message>
</context>
<context>
    <name>DueDrills</name>
    <message>
        <source>Quillery</source>
        <extracomment>%1 is a date, as &quot;21 December 2026&quot;.</extracomment>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>Nothing is due today; the next step falls due tomorrow. A whole game keeps every step fresh.</source>
        <translation>Hoy no hay nada pendiente; el siguiente paso toca mañana. Una partida completa mantiene frescos todos los pasos.</translation>
    </message>
    <message>
        <source>Nothing is due today; the next step falls due on %1. A whole game keeps every step fresh.</source>
        <translation>Hoy no hay nada pendiente; el siguiente paso toca el %1. Una partida completa mantiene frescos todos los pasos.</translation>
    </message>
</context>
<context>
    <name>Fatal</name>
    <message>
        <source>%1 failed.

File: %2
%3</source>
        <extracomment>%1 is what failed (&quot;Reading a book text&quot;), %2 the file&apos;s path, %3 why it failed.</extracomment>
        <translation>Error al %1.

Archivo: %2
%3</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Puntuaciones</translation>
    </message>
    <message>
        <source>Show HighScores</source>
        <translation>Mostrar mejores puntuaciones</translation>
    </message>
    <message>
        <source>Clear Scoreboard</source>
        <translation>Borrar tabla de puntuaciones</translation>
    </message>
    <message>
        <source>Show Book Info</source>
        <translation>Mostrar información del libro</translation>
    </message>
    <message>
        <source>Show Wrong Clicks</source>
        <translation>Mostrar clics equivocados</translation>
    </message>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Aprender</translation>
    </message>
    <message>
        <source>&amp;Review Last Game</source>
        <translation>&amp;Repasar la última partida</translation>
    </message>
    <message>
        <source>Review &amp;History...</source>
        <translation>&amp;Historial de partidas...</translation>
    </message>
    <message>
        <source>Practise &amp;Section</source>
        <translation>Practicar una &amp;sección</translation>
    </message>
    <message>
        <source>Practise My &amp;Weak Spots</source>
        <translation>Practicar mis puntos &amp;débiles</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progreso</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de Quillery</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo se juega</translation>
    </message>
    <message>
        <source>Quillery: practising %1</source>
        <translation>Quillery: practicando %1</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>All Pla&amp;yers...</source>
        <translation>&amp;Todos los jugadores...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>A game is being played. Start the practice and reset the board?</source>
        <translation>Hay una partida en curso. ¿Empezar la práctica y reiniciar el tablero?</translation>
    </message>
    <message>
        <source>S&amp;peak</source>
        <translation>&amp;Hablar</translation>
    </message>
    <message>
        <source>Soun&amp;ds</source>
        <translation>&amp;Sonidos</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Alto &amp;contraste</translation>
    </message>
    <message>
        <source>Practise What Is &amp;Due</source>
        <translation>Practicar lo &amp;pendiente</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Good score!</source>
        <translation>¡Buena puntuación!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Escribe tu nombre:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Scroll up</source>
        <translation>Desplazar hacia arriba</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Desplazar hacia abajo</translation>
    </message>
</context>
<context>
    <name>GameFigures</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A part of the Bible, from its first book to its last.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2: %2 comes %n book(s) later.</source>
        <extracomment>%1 is the book that was due, %2 the book clicked instead; %n counts the books between them.</extracomment>
        <translation>
            <numerusform>Cuando tocaba %1, hiciste clic en %2: %2 está %n libro más adelante.</numerusform>
            <numerusform>Cuando tocaba %1, hiciste clic en %2: %2 está %n libros más adelante.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2: %2 comes %n book(s) earlier.</source>
        <translation>
            <numerusform>Cuando tocaba %1, hiciste clic en %2: %2 está %n libro más atrás.</numerusform>
            <numerusform>Cuando tocaba %1, hiciste clic en %2: %2 está %n libros más atrás.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2 %3 times: %2 comes %n book(s) later.</source>
        <extracomment>%1 is the book that was due, %2 the book clicked instead, %3 how often; %n counts the books between them.</extracomment>
        <translation>
            <numerusform>Cuando tocaba %1, hiciste clic %3 veces en %2: %2 está %n libro más adelante.</numerusform>
            <numerusform>Cuando tocaba %1, hiciste clic %3 veces en %2: %2 está %n libros más adelante.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2 %3 times: %2 comes %n book(s) earlier.</source>
        <translation>
            <numerusform>Cuando tocaba %1, hiciste clic %3 veces en %2: %2 está %n libro más atrás.</numerusform>
            <numerusform>Cuando tocaba %1, hiciste clic %3 veces en %2: %2 está %n libros más atrás.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The step to the first book of a game, which starts at the Start key rather than at a book.</extracomment>
        <translation>la salida</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <extracomment>A step of a game: from one book to the next, and the seconds it took.</extracomment>
        <translation>De %1 a %2: %3</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Your best time so far</source>
        <translation>Tu mejor tiempo hasta ahora</translation>
    </message>
    <message>
        <source>Level with your best (%1)</source>
        <translation>Igual que tu mejor tiempo (%1)</translation>
    </message>
    <message>
        <source>%1 slower than your best (%2)</source>
        <translation>%1 más lento que tu mejor tiempo (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1; level with your usual time (%2), the middle of your last %n games.</source>
        <extracomment>%1 compares with the best time; then how the time compares with the middle of the last %n games (%2 is that time).</extracomment>
        <translation>
            <numerusform>%1; igual que tu tiempo habitual (%2), la mediana de %n partida.</numerusform>
            <numerusform>%1; igual que tu tiempo habitual (%2), la mediana de tus últimas %n partidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 slower than your usual time (%3), the middle of your last %n games.</source>
        <extracomment>%1 compares with the best time, %2 is how much slower than the usual time %3; %n counts the games.</extracomment>
        <translation>
            <numerusform>%1; %2 más lento que tu tiempo habitual (%3), la mediana de %n partida.</numerusform>
            <numerusform>%1; %2 más lento que tu tiempo habitual (%3), la mediana de tus últimas %n partidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 faster than your usual time (%3), the middle of your last %n games.</source>
        <translation>
            <numerusform>%1; %2 más rápido que tu tiempo habitual (%3), la mediana de %n partida.</numerusform>
            <numerusform>%1; %2 más rápido que tu tiempo habitual (%3), la mediana de tus últimas %n partidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game has no clicks.</source>
        <translation>La partida no tiene ningún clic.</translation>
    </message>
    <message>
        <source>Click %1 of the game lies before the click ahead of it (%2 s).</source>
        <translation>El clic %1 de la partida es anterior al clic que lo precede (%2 s).</translation>
    </message>
    <message>
        <source>Click %1 of the game was due %2 where the game had no book due.</source>
        <translation>En el clic %1 de la partida tocaba %2, pero en la partida no tocaba ningún libro.</translation>
    </message>
    <message>
        <source>Click %1 of the game was due %2 where the game had %3 due.</source>
        <translation>En el clic %1 de la partida tocaba %2, pero en la partida tocaba %3.</translation>
    </message>
    <message>
        <source>The game ends with %1 books of %2 found.</source>
        <translation>La partida termina con %1 de %2 libros encontrados.</translation>
    </message>
    <message>
        <source>Click %1 of the game names a book outside 0 to %4 (due %2, clicked %3).</source>
        <extracomment>%4 is the last book&apos;s number, 65 of the 66 books.</extracomment>
        <translation>El clic %1 de la partida indica un libro que no está entre 0 y %4 (tocaba %2, se hizo clic en %3).</translation>
    </message>
    <message>
        <source>Your best time so far.</source>
        <translation>Tu mejor tiempo hasta ahora.</translation>
    </message>
    <message>
        <source>Level with your best (%1).</source>
        <translation>Igual que tu mejor tiempo (%1).</translation>
    </message>
    <message>
        <source>%1 slower than your best (%2).</source>
        <translation>%1 más lento que tu mejor tiempo (%2).</translation>
    </message>
    <message>
        <source>Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. No wrong clicks.</source>
        <extracomment>%1 counts the books, %2 is the slowest section and %3 its time.</extracomment>
        <translation>Segundos para encontrar cada uno de los %1 libros, coloreados por sección. Sección más lenta: %2, %3. Ningún clic equivocado.</translation>
    </message>
    <message>
        <source>Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. Most wrong clicks: %4, %5.</source>
        <extracomment>%1 counts the books, %2 is the slowest section and %3 its time, %4 the section with the most wrong clicks and %5 their count.</extracomment>
        <translation>Segundos para encontrar cada uno de los %1 libros, coloreados por sección. Sección más lenta: %2, %3. Más clics equivocados: %4, %5.</translation>
    </message>
</context>
<context>
    <name>GamePause</name>
    <message>
        <source>Res&amp;ume</source>
        <translation>Rean&amp;udar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>High Scores</source>
        <extracomment>The window&apos;s title after a finished game; %1 is its time, as the clock shows it.</extracomment>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>You completed the game in %1</source>
        <translation>Has completado la partida en %1</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <translation>Puesto %1: %2, %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The title of the high scores of an order other than the Protestant 66, such as &quot;High Scores (Catholic)&quot;, short enough for its title bar.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Catholic</source>
        <translation>Católica</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>Ortodoxa</translation>
    </message>
    <message>
        <source>Luther</source>
        <translation>Lutero</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The form of a date (QLocale::toString pattern): German &quot;d. MMMM yyyy&quot;, Korean &quot;yyyy년 M월 d일&quot;.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Storing a finished game</source>
        <translation>guardar una partida terminada</translation>
    </message>
    <message>
        <source>Reading the game history</source>
        <translation>leer el historial de partidas</translation>
    </message>
    <message>
        <source>The table %1 has the columns (%2) where (%3) belong.</source>
        <translation>La tabla %1 tiene las columnas (%2), pero deberían ser (%3).</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>Falta la tabla %1.</translation>
    </message>
    <message>
        <source>The column %1 of the table %2 is of type %3 where %4 belongs.</source>
        <translation>La columna %1 de la tabla %2 es de tipo %3, pero debería ser de tipo %4.</translation>
    </message>
    <message>
        <source>The table %1 is not STRICT.</source>
        <translation>La tabla %1 no es STRICT.</translation>
    </message>
    <message>
        <source>The column id of the table games is not its key.</source>
        <translation>La columna id de la tabla games no es su clave.</translation>
    </message>
    <message>
        <source>The history has the version %1, which no build writes.</source>
        <translation>El historial tiene la versión %1, que ninguna versión del programa genera.</translation>
    </message>
    <message>
        <source>A game has the key %1, which is no positive number.</source>
        <translation>Una partida tiene la clave %1, que no es un número positivo.</translation>
    </message>
    <message>
        <source>Game %1 is of kind %2, which this program does not know.</source>
        <translation>La partida %1 es de tipo %2, un tipo que este programa no conoce.</translation>
    </message>
    <message>
        <source>Game %1 is a whole game of books %2 to %3.</source>
        <translation>La partida %1 es una partida completa de los libros del %2 al %3.</translation>
    </message>
    <message>
        <source>Game %1 is not stored.</source>
        <translation>La partida %1 no está guardada.</translation>
    </message>
    <message>
        <source>Game %1 is damaged. %2</source>
        <translation>La partida %1 está dañada. %2</translation>
    </message>
    <message>
        <source>Game %1 counts %2 wrong clicks, its clicks hold %3.</source>
        <translation>La partida %1 cuenta %2 clics equivocados, pero sus clics contienen %3.</translation>
    </message>
    <message>
        <source>Game %1 lasts %2 s, but its last click came at %3 s.</source>
        <translation>La partida %1 dura %2 s, pero su último clic fue a los %3 s.</translation>
    </message>
    <message>
        <source>The clicks of game %1 belong to no stored game.</source>
        <translation>Los clics de la partida %1 no pertenecen a ninguna partida guardada.</translation>
    </message>
    <message>
        <source>Game %1 holds %2 s for %3, which its clicks do not make.</source>
        <translation>La partida %1 guarda %2 s para %3, lo que no cuadra con sus clics.</translation>
    </message>
    <message>
        <source>The games table is damaged: the index of its books misses game %1.</source>
        <translation>La tabla games está dañada: al índice de sus libros le falta la partida %1.</translation>
    </message>
    <message>
        <source>The games table is damaged: game %1 comes after game %2 in a list that falls.</source>
        <translation>La tabla games está dañada: la partida %1 va después de la partida %2 en una lista descendente.</translation>
    </message>
    <message>
        <source>The file holds no game history.</source>
        <translation>El archivo no contiene ningún historial de partidas.</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>leer los jugadores</translation>
    </message>
    <message>
        <source>Changing the players</source>
        <translation>cambiar los jugadores</translation>
    </message>
    <message>
        <source>The games table is damaged: game %1 is in its index but not in the table.</source>
        <translation>La tabla games está dañada: la partida %1 está en su índice, pero no en la tabla.</translation>
    </message>
    <message>
        <source>The players table is damaged: a player has the key %1 and the name &quot;%2&quot;.</source>
        <translation>La tabla players está dañada: un jugador tiene la clave %1 y el nombre &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The players table is damaged: it holds no player.</source>
        <translation>La tabla players está dañada: no contiene ningún jugador.</translation>
    </message>
    <message>
        <source>Player %1 is not in the file.</source>
        <translation>El jugador %1 no está en el archivo.</translation>
    </message>
    <message>
        <source>Game %1 plays books %2 to %3, which is no range of 0 to %4.</source>
        <extracomment>%4 is the last book&apos;s number of the game&apos;s Bible, 65 of the 66 books.</extracomment>
        <translation>La partida %1 juega los libros del %2 al %3, que no es un rango entre 0 y %4.</translation>
    </message>
    <message>
        <source>Upgrading the game history</source>
        <translation>actualizar el historial de partidas</translation>
    </message>
    <message>
        <source>The table %1 is damaged: a row refers to one that is not stored.</source>
        <translation>La tabla %1 está dañada: una fila remite a otra que no está guardada.</translation>
    </message>
    <message>
        <source>The schedule is damaged: section %1 is in box %2, practised on &quot;%3&quot;.</source>
        <extracomment>%1 is a section&apos;s number, %2 its box, %3 the day it was practised, as stored.</extracomment>
        <translation>El calendario está dañado: la sección %1 está en la caja %2, practicada el «%3».</translation>
    </message>
    <message>
        <source>Game %1 has a section time of %2, which no game has.</source>
        <translation>La partida %1 tiene un tiempo de sección de %2, algo que ninguna partida puede tener.</translation>
    </message>
    <message>
        <source>Game %1 has a best time of %2, which no game has.</source>
        <translation>La partida %1 tiene un mejor tiempo de %2, algo que ninguna partida puede tener.</translation>
    </message>
    <message>
        <source>A row names a player or game that is not stored.</source>
        <translation>Una fila nombra a un jugador o una partida que no está guardada.</translation>
    </message>
    <message>
        <source>The table %1 is damaged: %2</source>
        <extracomment>%1 is a table of the score file, %2 what is wrong with it.</extracomment>
        <translation>La tabla %1 está dañada: %2</translation>
    </message>
    <message>
        <source>Game %1 has the finish %2, which no game has.</source>
        <translation>La partida %1 terminó el %2, algo que ninguna partida puede tener.</translation>
    </message>
    <message>
        <source>Game %1 has a time of %2, which no game has.</source>
        <translation>La partida %1 tiene un tiempo de %2, algo que ninguna partida puede tener.</translation>
    </message>
    <message>
        <source>Game %1 has a count of wrong clicks of %2, which no game has.</source>
        <translation>La partida %1 cuenta %2 clics equivocados, algo que ninguna partida puede tener.</translation>
    </message>
    <message>
        <source>Game %1 has a click at %2, which no game has.</source>
        <translation>La partida %1 tiene un clic en %2, algo que ninguna partida puede tener.</translation>
    </message>
    <message>
        <source>Game %1 has a click on book %2, which no game has.</source>
        <translation>La partida %1 tiene un clic en el libro %2, algo que ninguna partida puede tener.</translation>
    </message>
    <message>
        <source>The memory of step %1 is stored, which the Bible does not have.</source>
        <translation>Está guardada la memoria del paso %1, que esta Biblia no tiene.</translation>
    </message>
    <message>
        <source>The memory of step %1 is damaged.</source>
        <translation>La memoria del paso %1 está dañada.</translation>
    </message>
    <message>
        <source>Game %1 has a time of section %2, which no Bible has.</source>
        <translation>La partida %1 tiene un tiempo de la sección %2, que ninguna Biblia tiene.</translation>
    </message>
    <message>
        <source>The section times are damaged: the index of their seconds misses game %1.</source>
        <translation>Los tiempos de sección están dañados: al índice de sus segundos le falta la partida %1.</translation>
    </message>
    <message>
        <source>Storing a round of calls</source>
        <translation>guardar una ronda de preguntas</translation>
    </message>
    <message>
        <source>Reading the rounds of calls</source>
        <translation>leer las rondas de preguntas</translation>
    </message>
    <message>
        <source>A round of calls has the key %1, which is no positive number.</source>
        <translation>Una ronda de preguntas tiene la clave %1, que no es un número positivo.</translation>
    </message>
    <message>
        <source>Round of calls %1 has the finish %2, which no round has.</source>
        <translation>La ronda de preguntas %1 termina el %2, algo que ninguna ronda puede tener.</translation>
    </message>
    <message>
        <source>Round of calls %1 is of form %2, which this program does not know.</source>
        <translation>La ronda de preguntas %1 es de la forma %2, que este programa no conoce.</translation>
    </message>
    <message>
        <source>Round of calls %1 gives each call %2 seconds, which no round gives.</source>
        <translation>La ronda de preguntas %1 da %2 segundos a cada pregunta, algo que ninguna ronda puede dar.</translation>
    </message>
    <message>
        <source>Round of calls %1 follows game %2, which no round follows.</source>
        <translation>La ronda de preguntas %1 sigue a la partida %2, a la que ninguna ronda puede seguir.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer numbered %2 out of its order.</source>
        <translation>La ronda de preguntas %1 tiene una respuesta con el número %2 fuera de su orden.</translation>
    </message>
    <message>
        <source>Round of calls %1 calls book %2, which its Bible does not have.</source>
        <translation>La ronda de preguntas %1 pregunta por el libro %2, que su Biblia no tiene.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer after %2 seconds, which no call lasts.</source>
        <translation>La ronda de preguntas %1 tiene una respuesta a los %2 segundos, y ninguna pregunta dura tanto.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer marked %2, which no answer is.</source>
        <translation>La ronda de preguntas %1 tiene una respuesta marcada %2, algo que ninguna respuesta puede ser.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer of %2 wrong clicks, which no answer has.</source>
        <translation>La ronda de preguntas %1 tiene una respuesta con %2 clics equivocados, algo que ninguna respuesta puede tener.</translation>
    </message>
    <message>
        <source>A round of calls calls book %1, which no round of its form in its Bible can call.</source>
        <translation>Una ronda de preguntas pregunta por el libro %1, por el que ninguna ronda de su forma en su Biblia puede preguntar.</translation>
    </message>
    <message>
        <source>The index of the rounds of calls is damaged: round %1 is listed under another form.</source>
        <translation>El índice de las rondas de preguntas está dañado: la ronda %1 aparece en otra forma.</translation>
    </message>
    <message>
        <source>The file holds no rounds of calls.</source>
        <translation>El archivo no contiene rondas de preguntas.</translation>
    </message>
    <message>
        <source>Round of calls %1 is not stored.</source>
        <translation>La ronda de preguntas %1 no está guardada.</translation>
    </message>
    <message>
        <source>The table %1 is damaged: its index %2 disagrees with it.</source>
        <extracomment>%1 is a table of the score file, %2 one of its indexes.</extracomment>
        <translation>La tabla %1 está dañada: su índice %2 no concuerda con ella.</translation>
    </message>
    <message>
        <source>The table %1 is not as the version before left it.</source>
        <extracomment>%1 is a table of the score file.</extracomment>
        <translation>La tabla %1 no está como la dejó la versión anterior.</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>%1, %2</source>
        <extracomment>The date and the time of day a game was finished.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, practice of %2</source>
        <translation>%1, práctica (%2)</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>Clics equivocados</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>A game</source>
        <translation>Una partida</translation>
    </message>
    <message>
        <source>Click the books in the order of the Bible: first %1, then %2, and so on to %3.</source>
        <translation>Haz clic en los libros en el orden de la Biblia: primero %1, luego %2, y así hasta %3.</translation>
    </message>
    <message>
        <source>Each book you find slides down to its place below the board. A click on a book that is not next does nothing, but the clock runs on, so it costs you time.</source>
        <translation>Cada libro que encuentras se desliza hasta su lugar debajo del tablero. Un clic en un libro que no es el siguiente no hace nada, pero el reloj sigue corriendo, así que te cuesta tiempo.</translation>
    </message>
    <message>
        <source>When the last book is found, the clock stops. If your time is one of the 17 best, you write your name into the score table. Scores &gt; Show HighScores shows it.</source>
        <translation>Cuando encuentras el último libro, el reloj se detiene. Si tu tiempo está entre los 17 mejores, escribes tu nombre en la tabla de puntuaciones. Puntuaciones &gt; Mostrar mejores puntuaciones te la muestra.</translation>
    </message>
    <message>
        <source>Learning the order</source>
        <translation>Aprender el orden</translation>
    </message>
    <message>
        <source>Learn &gt; Practise Section lets you play one part of the Bible, Practise My Weak Spots picks the books you find hardest, and Progress shows your times by date and what to practise today.</source>
        <translation>Aprender &gt; Practicar una sección te deja jugar una parte de la Biblia, Practicar mis puntos débiles elige los libros que más te cuestan, y Progreso muestra tus tiempos por fecha y lo que te toca practicar hoy.</translation>
    </message>
    <message>
        <source>Seeing the board</source>
        <translation>Ver el tablero</translation>
    </message>
    <message numerus="yes">
        <source>Press %1 (Game &gt; Start). The %n books of the Bible are mixed up on the board, and the clock starts.</source>
        <translation>
            <numerusform>Pulsa %1 (Juego &gt; Empezar). El %n libro de la Biblia se mezcla en el tablero y el reloj empieza a correr.</numerusform>
            <numerusform>Pulsa %1 (Juego &gt; Empezar). Los %n libros de la Biblia se mezclan en el tablero y el reloj empieza a correr.</numerusform>
        </translation>
    </message>
    <message>
        <source>Learn &gt; Review Last Game (%1) shows how your last game went: which books took you longest and which ones you mixed up. Click a book&apos;s name to read about it.</source>
        <translation>Aprender &gt; Repasar la última partida (%1) muestra cómo te fue en tu última partida: qué libros te llevaron más tiempo y cuáles confundiste. Haz clic en el nombre de un libro para leer sobre él.</translation>
    </message>
    <message>
        <source>Options &gt; Zoom In (%1) and Zoom Out (%2) make the board bigger or smaller, Actual Size (%3) brings it back, and Fit Board to Window makes it fill the window.</source>
        <translation>Opciones &gt; Acercar (%1) y Alejar (%2) hacen el tablero más grande o más pequeño, Tamaño real (%3) lo devuelve a su tamaño normal, y Ajustar el tablero a la ventana hace que ocupe toda la ventana.</translation>
    </message>
    <message>
        <source>Type the first letters of a book&apos;s name to move to it, and press Enter to click it. Options &gt; Speak reads out the next book to find, Sounds plays a sound for each right and wrong book, and High Contrast shows white names on black buttons. The game remembers these options.</source>
        <translation>Escribe las primeras letras del nombre de un libro para ir a él y pulsa Intro para hacer clic en él. Opciones &gt; Hablar dice en voz alta el siguiente libro que hay que buscar, Sonidos suena con cada libro correcto o equivocado y Alto contraste muestra nombres blancos sobre botones negros. El juego recuerda estas opciones.</translation>
    </message>
    <message>
        <source>Learn &gt; Calls trains where each book stands. Where Is It? names a book and you click its place on a board whose names are hidden; Before and After asks for the books on either side of the one named; Next Book asks for the book that follows. Each call has its own clock, and Take Turns lets several players answer call by call.</source>
        <translation>Aprender &gt; Preguntas entrena dónde está cada libro. ¿Dónde está? nombra un libro y tú haces clic en su lugar, en un tablero con los nombres ocultos; Antes y después pide los libros que están a cada lado del nombrado; Libro siguiente pide el libro que viene después. Cada pregunta tiene su propio reloj, y Por turnos deja que varios jugadores respondan pregunta por pregunta.</translation>
    </message>
</context>
<context>
    <name>JoinClassDialog</name>
    <message>
        <source>Join a Class</source>
        <translation>Unirse a una clase</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>The code is not this class&apos;s code.</source>
        <translation>Ese no es el código de esta clase.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection: the class database is not running there.</source>
        <translation>El servidor %1 rechazó la conexión: la base de datos de la clase no está funcionando allí.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer within %n seconds.</source>
        <translation>
            <numerusform>El servidor %1 no respondió en %n segundo.</numerusform>
            <numerusform>El servidor %1 no respondió en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server&apos;s name %1 is not known on this network.</source>
        <translation>El nombre del servidor %1 no se conoce en esta red.</translation>
    </message>
    <message>
        <source>The class database on %1 does not know this class.</source>
        <translation>La base de datos de clases en %1 no conoce esta clase.</translation>
    </message>
    <message>
        <source>The class could not be reached at %1: %2</source>
        <translation>No se pudo llegar a la clase en %1: %2</translation>
    </message>
    <message>
        <source>The address is not a class&apos;s address: paste the whole line after &quot;Address:&quot; as your teacher gave it.</source>
        <translation>Esa no es la dirección de una clase: pega la línea completa que va después de «Address:», tal como te la dio tu docente.</translation>
    </message>
    <message>
        <source>The code is missing: type the code your teacher gave you.</source>
        <translation>Falta el código: escribe el código que te dio tu docente.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando con %1...</translation>
    </message>
    <message>
        <source>Joining the class</source>
        <translation>Unión a la clase</translation>
    </message>
    <message>
        <source>Class %1: pick your name.</source>
        <translation>Clase %1: elige tu nombre.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>This language does not offer the Bible being played, so the board changes to its Protestant Bible. A game is being played. Change the language and reset the board?</source>
        <translation>Este idioma no ofrece la Biblia con la que juegas, así que el tablero pasa a su Biblia protestante. Hay una partida en curso. ¿Cambiar el idioma y reiniciar el tablero?</translation>
    </message>
</context>
<context>
    <name>LearnActions</name>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>Your weak spots are found in the games you finish. Finish a game or a drill first, then practise them.</source>
        <translation>Tus puntos débiles se calculan a partir de las partidas que terminas. Termina primero una partida o una práctica y luego practícalos.</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>Changing the player&apos;s class</source>
        <translation>Cambio de la clase del jugador</translation>
    </message>
    <message>
        <source>Keeping a game to send to the class</source>
        <translation>Guardado de una partida para enviarla a la clase</translation>
    </message>
    <message>
        <source>Reading the games waiting to be sent</source>
        <translation>Lectura de las partidas pendientes de enviar</translation>
    </message>
    <message>
        <source>A waiting game&apos;s clicks are damaged.</source>
        <translation>Los clics de una partida pendiente están dañados.</translation>
    </message>
    <message>
        <source>A waiting game is damaged.</source>
        <translation>Una partida pendiente está dañada.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Loading a picture</source>
        <translation>cargar una imagen</translation>
    </message>
    <message>
        <source>The picture file is cut short.</source>
        <translation>El archivo de imagen está incompleto.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>No se puede leer la imagen: %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
</context>
<context>
    <name>PlayerMenu</name>
    <message>
        <source>Pl&amp;ayer</source>
        <translation>&amp;Jugador</translation>
    </message>
    <message>
        <source>&amp;New Player...</source>
        <translation>&amp;Nuevo jugador...</translation>
    </message>
    <message>
        <source>&amp;Rename Player...</source>
        <translation>&amp;Renombrar jugador...</translation>
    </message>
    <message>
        <source>Re&amp;move Player...</source>
        <translation>&amp;Eliminar jugador...</translation>
    </message>
</context>
<context>
    <name>PlayerNameDialog</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Type the player&apos;s name.</source>
        <translation>Escribe el nombre del jugador.</translation>
    </message>
    <message>
        <source>There is a player called %1 already. Choose another name.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>Ya hay un jugador que se llama %1. Elige otro nombre.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nuevo jugador</translation>
    </message>
    <message>
        <source>Rename Player</source>
        <translation>Renombrar jugador</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>No se puede eliminar el último jugador.</translation>
    </message>
    <message>
        <source>Remove %1 and forget their games?</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>¿Eliminar a %1 y olvidar sus partidas?</translation>
    </message>
    <message>
        <source>A name cannot hold a control character, such as a tab or a line break.</source>
        <translation>Un nombre no puede contener caracteres de control, como un tabulador o un salto de línea.</translation>
    </message>
    <message>
        <source>A name cannot hold a character that turns the direction of the text, which would show it in another order.</source>
        <translation>Un nombre no puede contener caracteres que cambien la dirección del texto, porque se vería en otro orden.</translation>
    </message>
    <message>
        <source>This name shows nothing: type at least one letter, digit or sign.</source>
        <translation>Este nombre no muestra nada: escribe al menos una letra, una cifra o un signo.</translation>
    </message>
    <message>
        <source>%1 was removed in another copy of Quillery, so this game is not kept in any history.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 se eliminó en otra copia abierta de Quillery, así que esta partida no se guarda en ningún historial.</translation>
    </message>
    <message>
        <source>Removing %1 and their games...</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Eliminando a %1 y sus partidas…</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Quillery: %1</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Quillery: %1</translation>
    </message>
    <message>
        <source>Quillery: %1 practising %2</source>
        <extracomment>%1 is the player&apos;s name, %2 the section or books practised.</extracomment>
        <translation>Quillery: %1 practicando %2</translation>
    </message>
    <message>
        <source>whole game</source>
        <translation>partida completa</translation>
    </message>
    <message>
        <source>section drill</source>
        <translation>práctica de sección</translation>
    </message>
    <message>
        <source>weak-spot drill</source>
        <translation>práctica de puntos débiles</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Best whole game (s)</source>
        <translation>Mejor partida completa (s)</translation>
    </message>
    <message>
        <source>Wrong clicks in the last 5</source>
        <translation>Clics equivocados en las últimas 5</translation>
    </message>
    <message>
        <source>Sections due today</source>
        <translation>Secciones para repasar hoy</translation>
    </message>
    <message>
        <source>Weakest section</source>
        <translation>Sección más débil</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Libros</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>Clics equivocados</translation>
    </message>
    <message>
        <source>Protestant</source>
        <translation>Protestante</translation>
    </message>
    <message>
        <source>Protestant, Luther&apos;s order</source>
        <translation>Protestante, orden de Lutero</translation>
    </message>
    <message>
        <source>Catholic</source>
        <translation>Católica</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>Ortodoxa</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblia</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A practice range of the board, from its first book to its last.</extracomment>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Sections: last practised, best time, wrong clicks in the last five games and drills, and when each is due</source>
        <translation>Secciones: última práctica, mejor tiempo, clics equivocados en las últimas cinco partidas y prácticas, y cuándo toca cada una</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>Última práctica</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Wrong clicks in the last five</source>
        <translation>Clics equivocados en las últimas cinco</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Próximo repaso</translation>
    </message>
    <message>
        <source>Wrong clicks while a book of the section was due, in your last five games and drills</source>
        <translation>Clics equivocados mientras tocaba un libro de la sección, en tus últimas cinco partidas y prácticas</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>Practise %1</source>
        <translation>Practicar %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>sin jugar</translation>
    </message>
    <message>
        <source>Holding it back most:</source>
        <translation>Lo que más la frena:</translation>
    </message>
    <message>
        <source>Chance of a game with no wrong click today: %1 %</source>
        <extracomment>%1 is a whole number of per cent, as &quot;34&quot;.</extracomment>
        <translation>Probabilidad de una partida sin ningún clic equivocado hoy: %1 %</translation>
    </message>
    <message>
        <source>Holding it back most: %1</source>
        <extracomment>%1 lists the steps, as &quot;Micah to Nahum and Ruth to 1 Samuel&quot;.</extracomment>
        <translation>Lo que más la frena: %1</translation>
    </message>
    <message>
        <source>Progress: %1</source>
        <extracomment>The title of a pupil&apos;s progress as the teacher sees it: %1 names the class and the pupil.</extracomment>
        <translation>Progreso: %1</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>Times by date</source>
        <translation>Tiempos por fecha</translation>
    </message>
    <message>
        <source>Drill of %1, %2: %3</source>
        <translation>Práctica de la sección %1, %2: %3</translation>
    </message>
    <message>
        <source>Whole game, %1: %2</source>
        <translation>Partida completa, %1: %2</translation>
    </message>
    <message>
        <source>No whole game stored yet.</source>
        <translation>Todavía no hay ninguna partida completa guardada.</translation>
    </message>
    <message>
        <source>Whole games: %1; best %2.</source>
        <translation>Partidas completas: %1; mejor tiempo %2.</translation>
    </message>
    <message>
        <source> No drill of %1 yet.</source>
        <translation> Todavía no hay prácticas de la sección %1.</translation>
    </message>
    <message>
        <source> Drills of %1: %2; best %3.</source>
        <translation> Prácticas de la sección %1: %2; mejor tiempo %3.</translation>
    </message>
    <message>
        <source>Finish a game to see your times by date.</source>
        <translation>Termina una partida para ver tus tiempos por fecha.</translation>
    </message>
    <message>
        <source>No whole game yet, and no drill of %1: finish one to see your times by date.</source>
        <translation>Todavía no hay ninguna partida completa ni práctica de la sección %1: termina una para ver tus tiempos por fecha.</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>Whole games</source>
        <translation>Partidas completas</translation>
    </message>
    <message>
        <source>Best so far</source>
        <translation>Mejor hasta ahora</translation>
    </message>
    <message>
        <source>Drills of %1</source>
        <translation>Prácticas (%1)</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>Review: %1, %2</source>
        <extracomment>The window&apos;s title: the date a game was finished, and its time.</extracomment>
        <translation>Repaso: %1, %2</translation>
    </message>
    <message>
        <source>Review: Practice of %1, %2, %3</source>
        <translation>Repaso: práctica (%1), %2, %3</translation>
    </message>
    <message>
        <source>Finish a game to see how it went.</source>
        <translation>Termina una partida para ver cómo te fue.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n wrong click(s). %3</source>
        <extracomment>%1 is the date, %2 the time, %3 how the time compares with earlier games.</extracomment>
        <translation>
            <numerusform>%1: %2, %n clic equivocado. %3</numerusform>
            <numerusform>%1: %2, %n clics equivocados. %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Practice of %1, %2: %3, %n wrong click(s). %4</source>
        <extracomment>%1 is the part of the Bible the drill played, %2 the date, %3 the time, %4 how it compares.</extracomment>
        <translation>
            <numerusform>Práctica (%1), %2: %3, %n clic equivocado. %4</numerusform>
            <numerusform>Práctica (%1), %2: %3, %n clics equivocados. %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Sections of this game</source>
        <translation>Secciones de esta partida</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>Clics equivocados</translation>
    </message>
    <message>
        <source>Your best</source>
        <translation>Tu mejor</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Your best for %1 in this drill and the games and drills before it.</source>
        <translation>Tu mejor tiempo para %1 en esta práctica y en las partidas y prácticas anteriores.</translation>
    </message>
    <message>
        <source>Why these books</source>
        <translation>Por qué estos libros</translation>
    </message>
    <message>
        <source>Your best and your usual time here are of these books in this drill and the games and drills before it.</source>
        <translation>Tu mejor tiempo y tu tiempo habitual se refieren aquí a estos libros, en esta práctica y en las partidas y prácticas anteriores.</translation>
    </message>
    <message>
        <source>Mix-ups in this game</source>
        <translation>Confusiones en esta partida</translation>
    </message>
    <message>
        <source>No wrong clicks in this game.</source>
        <translation>Ningún clic equivocado en esta partida.</translation>
    </message>
    <message>
        <source>Your most frequent mix-ups in the last 20 games</source>
        <translation>Tus confusiones más frecuentes en las últimas 20 partidas</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Ninguna.</translation>
    </message>
    <message>
        <source>The slowest steps of this game</source>
        <translation>Los pasos más lentos de esta partida</translation>
    </message>
    <message>
        <source>Your best here is of this section in every game and drill so far; your usual time is of your drills of it.</source>
        <translation>Tu mejor tiempo se refiere aquí a esta sección en todas tus partidas y prácticas hasta ahora; tu tiempo habitual, a tus prácticas de ella.</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Chart of the game</source>
        <translation>Gráfico de la partida</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a book, %2 the seconds it took to find.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2; wrong clicks: %3</source>
        <extracomment>%1 is a book, %2 the seconds it took to find, %3 the books clicked wrongly while it was due.</extracomment>
        <translation>%1: %2; clics equivocados: %3</translation>
    </message>
</context>
<context>
    <name>ReviewHistory</name>
    <message>
        <source>Review History</source>
        <translation>Historial de partidas</translation>
    </message>
    <message>
        <source>Finished games, newest first</source>
        <translation>Partidas terminadas, la más reciente primero</translation>
    </message>
    <message>
        <source>No game is stored yet. Finish a game to see it here.</source>
        <translation>Todavía no hay ninguna partida guardada. Termina una partida para verla aquí.</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Repasar</translation>
    </message>
    <message>
        <source>This game is no longer stored: its player was removed in another copy of Quillery. The list now shows the games that are.</source>
        <translation>Esta partida ya no está guardada: su jugador se eliminó en otra copia abierta de Quillery. La lista muestra ahora las partidas que quedan.</translation>
    </message>
</context>
<context>
    <name>RoundReview</name>
    <message>
        <source>Review of a Round</source>
        <translation>Repaso de una ronda</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Book called</source>
        <translation>Libro preguntado</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>This round is no longer stored: its player was removed.</source>
        <translation>Esta ronda ya no está guardada: se eliminó a su jugador.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %3 of %n calls right, in %4 seconds.</source>
        <translation>
            <numerusform>%1 (%2): %3 de %n pregunta acertada, en %4 segundos.</numerusform>
            <numerusform>%1 (%2): %3 de %n preguntas acertadas, en %4 segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message numerus="yes">
        <source>Found after %n wrong place(s)</source>
        <translation>
            <numerusform>Encontrado tras %n lugar equivocado</numerusform>
            <numerusform>Encontrado tras %n lugares equivocados</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>Right, among the slowest</source>
        <translation>Acierto, entre los más lentos</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Acierto</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>Nothing is due today.</source>
        <translation>Hoy no toca nada.</translation>
    </message>
    <message>
        <source>All ten sections are due today.</source>
        <translation>Hoy tocan las diez secciones.</translation>
    </message>
    <message numerus="yes">
        <source>%n more section(s)</source>
        <translation>
            <numerusform>%n sección más</numerusform>
            <numerusform>%n secciones más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is due today.</source>
        <extracomment>%1 names the sections due today; %n counts them.</extracomment>
        <translation>
            <numerusform>Hoy toca repasar %1.</numerusform>
            <numerusform>Hoy toca repasar %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>due</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>mañana</translation>
    </message>
    <message numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>en %n día</numerusform>
            <numerusform>en %n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>Opening the score file</source>
        <translation>abrir el archivo de puntuaciones</translation>
    </message>
    <message>
        <source>The score file has no table highscores.</source>
        <translation>El archivo de puntuaciones no tiene la tabla highscores.</translation>
    </message>
    <message>
        <source>The table highscores has no field %1.</source>
        <translation>La tabla highscores no tiene el campo %1.</translation>
    </message>
    <message>
        <source>The score file is empty.</source>
        <translation>El archivo de puntuaciones está vacío.</translation>
    </message>
    <message>
        <source>The score file is read-only.</source>
        <translation>El archivo de puntuaciones es de solo lectura.</translation>
    </message>
    <message>
        <source>The folder of the score file is read-only, so no score can be stored in it.</source>
        <translation>La carpeta del archivo de puntuaciones es de solo lectura, así que no se puede guardar ninguna puntuación en ella.</translation>
    </message>
    <message>
        <source>Making the data folder</source>
        <translation>crear la carpeta de datos</translation>
    </message>
    <message>
        <source>The data folder cannot be made, so no score can be stored.</source>
        <translation>No se puede crear la carpeta de datos, así que no se puede guardar ninguna puntuación.</translation>
    </message>
    <message>
        <source>Opening the data folder</source>
        <translation>abrir la carpeta de datos</translation>
    </message>
    <message>
        <source>The data folder is read-only, so no score can be stored in it.</source>
        <translation>La carpeta de datos es de solo lectura, así que no se puede guardar ninguna puntuación en ella.</translation>
    </message>
    <message>
        <source>Moving aside the journal of an earlier score file</source>
        <translation>apartar el diario de un archivo de puntuaciones anterior</translation>
    </message>
    <message>
        <source>It would be played back into the new score file.</source>
        <translation>Se aplicaría de nuevo al nuevo archivo de puntuaciones.</translation>
    </message>
    <message>
        <source>Copying the empty score file</source>
        <translation>copiar el archivo de puntuaciones vacío</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>Creating the table %1</source>
        <extracomment>%1 is the name of a table of high scores in the score file.</extracomment>
        <translation>crear la tabla %1</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>Law</source>
        <translation>Ley</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Libros históricos</translation>
    </message>
    <message>
        <source>After the Exile</source>
        <translation>Después del exilio</translation>
    </message>
    <message>
        <source>Poetry and Wisdom</source>
        <translation>Libros poéticos y sapienciales</translation>
    </message>
    <message>
        <source>Major Prophets</source>
        <translation>Profetas mayores</translation>
    </message>
    <message>
        <source>Minor Prophets</source>
        <translation>Profetas menores</translation>
    </message>
    <message>
        <source>Gospels and Acts</source>
        <translation>Evangelios y Hechos</translation>
    </message>
    <message>
        <source>Paul&apos;s Letters</source>
        <translation>Cartas de Pablo</translation>
    </message>
    <message>
        <source>Other Letters</source>
        <translation>Cartas generales</translation>
    </message>
    <message>
        <source>Revelation</source>
        <translation>Apocalipsis</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your choices cannot be remembered: the settings file %1 cannot be written. The game goes on with them until you close it.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>No se pueden guardar tus preferencias: no se puede escribir el archivo de configuración %1. El juego las mantiene hasta que lo cierres.</translation>
    </message>
</context>
<context>
    <name>TakeTurns</name>
    <message>
        <source>Take Turns</source>
        <translation>Por turnos</translation>
    </message>
    <message>
        <source>Choose two to six players. They answer the calls in turn, in the order of the list.</source>
        <translation>Elige de dos a seis jugadores. Responden las preguntas por turnos, en el orden de la lista.</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Jugadores:</translation>
    </message>
    <message>
        <source>&amp;Calls:</source>
        <translation>&amp;Preguntas:</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A spoken game time: %1 is the minutes (&quot;1 minute&quot;), %2 the seconds (&quot;5 seconds&quot;).</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Bringing the game history up to date...</source>
        <translation>Poniendo al día el historial de partidas…</translation>
    </message>
</context>
<context>
    <name>WeakSpots</name>
    <message>
        <source>%1 took you %2 to find on average</source>
        <translation>tardaste en promedio %2 en encontrar %1</translation>
    </message>
    <message>
        <source>when %1 was due, you clicked a wrong book once</source>
        <translation>cuando tocaba %1, hiciste clic una vez en un libro equivocado</translation>
    </message>
    <message>
        <source>when %1 was due, you clicked a wrong book %2 times</source>
        <translation>cuando tocaba %1, hiciste clic %2 veces en un libro equivocado</translation>
    </message>
    <message numerus="yes">
        <source>Chosen from your last %n game(s) and drills: %1.</source>
        <extracomment>%1 lists why the books were chosen; %n counts the games and drills they were chosen from.</extracomment>
        <translation>
            <numerusform>Libros elegidos a partir de %n partida o práctica: %1.</numerusform>
            <numerusform>Libros elegidos a partir de tus últimas %n partidas y prácticas: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZoomActions</name>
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
        <source>&amp;Fit Board to Window</source>
        <translation>Ajustar el tablero a la &amp;ventana</translation>
    </message>
</context>
</TS>
