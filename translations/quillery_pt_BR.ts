<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AccessOptions</name>
    <message>
        <source>No speech service was found on this computer. Speak needs speech-dispatcher with a voice installed.</source>
        <translation>Nenhum serviço de voz foi encontrado neste computador. Falar precisa do speech-dispatcher com uma voz instalada.</translation>
    </message>
    <message>
        <source>Find %1</source>
        <extracomment>Spoken at the start of a game: the first book to find.</extracomment>
        <translation>Encontre %1</translation>
    </message>
    <message>
        <source>%1 complete. %2</source>
        <extracomment>Spoken after the last book of a section: the section&apos;s name, then the next book.</extracomment>
        <translation>%1 completo. %2</translation>
    </message>
    <message>
        <source>%1, not yet</source>
        <extracomment>Spoken after a click on a book that is not due yet.</extracomment>
        <translation>%1, ainda não</translation>
    </message>
    <message>
        <source>Finished in %1.</source>
        <extracomment>Spoken when the last book is found: the game&apos;s time (&quot;1 minute 5 seconds&quot;).</extracomment>
        <translation>Concluído em %1.</translation>
    </message>
</context>
<context>
    <name>AllPlayers</name>
    <message>
        <source>All Players</source>
        <translation>Todos os jogadores</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jogadas</translation>
    </message>
    <message>
        <source>Best whole game</source>
        <translation>Melhor partida completa</translation>
    </message>
    <message>
        <source>Wrong clicks, last 5</source>
        <translation>Cliques errados, últimas 5</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Para treinar hoje</translation>
    </message>
    <message>
        <source>Weakest section</source>
        <translation>Seção mais fraca</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>players.csv</source>
        <translation>jogadores.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The players could not be written to %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what went wrong.</extracomment>
        <translation>Não foi possível gravar os jogadores em %1: %2</translation>
    </message>
    <message>
        <source>Exporting every player&apos;s games...</source>
        <translation>Exportando as partidas de todos os jogadores…</translation>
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
        <translation>Melhores rodadas</translation>
    </message>
    <message>
        <source>&amp;Calls:</source>
        <translation>&amp;Perguntas:</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Certo</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>&amp;Review Round...</source>
        <translation>&amp;Revisar a rodada...</translation>
    </message>
    <message>
        <source>No round of %1 is stored yet for this player and Bible. Play one from Learn &gt; Calls.</source>
        <translation>Ainda não há nenhuma rodada de “%1” guardada para este jogador e esta Bíblia. Jogue uma em Aprender &gt; Perguntas.</translation>
    </message>
</context>
<context>
    <name>BibleMenu</name>
    <message>
        <source>&amp;Bible</source>
        <translation>&amp;Bíblia</translation>
    </message>
    <message>
        <source>Protestant (66 books)</source>
        <translation>Protestante (66 livros)</translation>
    </message>
    <message>
        <source>Protestant, Luther&apos;s order (66 books)</source>
        <translation>Protestante, ordem de Lutero (66 livros)</translation>
    </message>
    <message>
        <source>Catholic (73 books)</source>
        <translation>Católica (73 livros)</translation>
    </message>
    <message>
        <source>Orthodox (76 books)</source>
        <translation>Ortodoxa (76 livros)</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>A game is being played. Change the Bible and reset the board?</source>
        <translation>Há um jogo em andamento. Trocar a Bíblia e reiniciar o tabuleiro?</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Game time</source>
        <translation>Tempo de jogo</translation>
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
        <translation>A leitura do texto de um livro</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>The file cannot be read: it is a folder.</source>
        <translation>Não é possível ler o arquivo: é uma pasta.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Não é possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>The file cannot be read: it is not a regular file.</source>
        <translation>Não é possível ler o arquivo: ele não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The text is damaged: it is larger than %1 KB.</source>
        <extracomment>%1 is the largest size of a book text, in kilobytes.</extracomment>
        <translation>O texto está danificado: tem mais de %1 KB.</translation>
    </message>
</context>
<context>
    <name>BookLink</name>
    <message>
        <source>Opens the text of %1</source>
        <translation>Abre o texto de %1</translation>
    </message>
</context>
<context>
    <name>Calls</name>
    <message>
        <source>Where Is It?</source>
        <translation>Onde está?</translation>
    </message>
    <message>
        <source>Before and After</source>
        <translation>Antes e depois</translation>
    </message>
    <message>
        <source>Next Book</source>
        <translation>Próximo livro</translation>
    </message>
</context>
<context>
    <name>CallsMenu</name>
    <message>
        <source>&amp;Calls</source>
        <translation>Pergunt&amp;as</translation>
    </message>
    <message>
        <source>&amp;Where Is It?</source>
        <translation>&amp;Onde está?</translation>
    </message>
    <message>
        <source>&amp;Before and After</source>
        <translation>&amp;Antes e depois</translation>
    </message>
    <message>
        <source>&amp;Next Book</source>
        <translation>&amp;Próximo livro</translation>
    </message>
    <message>
        <source>Next Book&apos;s T&amp;ime</source>
        <translation>&amp;Tempo de “Próximo livro”</translation>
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
        <translation>Jogar em t&amp;urnos...</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>A game is being played. Start the calls and reset the board?</source>
        <translation>Há um jogo em andamento. Começar as perguntas e reiniciar o tabuleiro?</translation>
    </message>
    <message>
        <source>Taking turns needs two players or more. Add them under Learn &gt; Player &gt; New Player.</source>
        <translation>Para jogar em turnos são precisos dois jogadores ou mais. Adicione-os em Aprender &gt; Jogador &gt; Novo jogador.</translation>
    </message>
    <message>
        <source>Best &amp;Rounds...</source>
        <translation>&amp;Melhores rodadas...</translation>
    </message>
</context>
<context>
    <name>CallsPlay</name>
    <message>
        <source>Where is %1?</source>
        <extracomment>A call of Where Is It?: the player clicks the place of the book.</extracomment>
        <translation>Onde está %1?</translation>
    </message>
    <message>
        <source>Before and after %1</source>
        <extracomment>A call of Before and After: the player clicks the book before it, then the book after it.</extracomment>
        <translation>Antes e depois de %1</translation>
    </message>
    <message>
        <source>What comes after %1?</source>
        <extracomment>A call of Next Book: the player clicks the book that follows it.</extracomment>
        <translation>O que vem depois de %1?</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Under the clock while several players take turns: %1 is the player&apos;s name.</extracomment>
        <translation>Vez de %1</translation>
    </message>
    <message>
        <source>Quillery: %1&apos;s turn</source>
        <extracomment>The window&apos;s title while several players take turns: %1 is the player&apos;s name.</extracomment>
        <translation>Quillery: vez de %1</translation>
    </message>
</context>
<context>
    <name>CallsTable</name>
    <message>
        <source>Call</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>right</source>
        <translation>certo</translation>
    </message>
    <message>
        <source>too late</source>
        <translation>tarde demais</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>errado</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>The score of a round of calls: %1 calls right of %2.</extracomment>
        <translation>%1 de %2 certas</translation>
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
        <translation>A conexão com o servidor caiu.</translation>
    </message>
    <message>
        <source>a name is blank</source>
        <translation>um nome está em branco</translation>
    </message>
    <message numerus="yes">
        <source>a name is longer than %n characters</source>
        <translation>
            <numerusform>um nome tem mais de %n caractere</numerusform>
            <numerusform>um nome tem mais de %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>a name holds a control or format character</source>
        <translation>um nome contém um caractere de controle ou de formatação</translation>
    </message>
    <message>
        <source>a name holds markup (&lt;, &gt; or &amp;)</source>
        <translation>um nome contém marcação (&lt;, &gt; ou &amp;)</translation>
    </message>
    <message>
        <source>The pupils&apos; file must begin with the line &quot;name&quot;.</source>
        <translation>O arquivo de alunos precisa começar com a linha &quot;name&quot;.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is there twice</source>
        <translation>o nome &quot;%1&quot; aparece duas vezes</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>No pupil was added, because of these lines of the pupils&apos; file:</source>
        <translation>Nenhum aluno foi adicionado por causa destas linhas do arquivo de alunos:</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is missing.</source>
        <translation>As tabelas da turma estão danificadas: falta a versão delas.</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is not one number.</source>
        <translation>As tabelas da turma estão danificadas: a versão delas não é um único número.</translation>
    </message>
    <message>
        <source>The class tables have version %1, made by a later build of Quillery; this one knows version %2.</source>
        <translation>As tabelas da turma têm a versão %1, de uma versão mais nova do Quillery; esta conhece a versão %2.</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is %1.</source>
        <translation>As tabelas da turma estão danificadas: a versão delas é %1.</translation>
    </message>
    <message>
        <source>The class tables are damaged: a role of a class is named &quot;%1&quot;.</source>
        <translation>As tabelas da turma estão danificadas: um papel de uma turma se chama &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The class tables are damaged: a code is not one that Quillery makes.</source>
        <translation>As tabelas da turma estão danificadas: um código não é dos que o Quillery cria.</translation>
    </message>
    <message>
        <source>The class&apos;s name is refused: %1.</source>
        <translation>O nome da turma foi recusado: %1.</translation>
    </message>
    <message>
        <source>This connection belongs to no class.</source>
        <translation>Esta conexão não pertence a nenhuma turma.</translation>
    </message>
    <message>
        <source>its clicks are not a game&apos;s.</source>
        <translation>seus cliques não são os de uma partida.</translation>
    </message>
    <message>
        <source>its books are not of its Bible.</source>
        <translation>seus livros não são da sua Bíblia.</translation>
    </message>
    <message>
        <source>The class database is damaged: the game finished at %1: %2</source>
        <extracomment>%1 is a pupil&apos;s game&apos;s finish, %2 what is wrong with it.</extracomment>
        <translation>O banco de dados da turma está danificado: a partida terminada em %1: %2</translation>
    </message>
    <message>
        <source>Reading a pupil&apos;s games</source>
        <translation>Leitura das partidas de um aluno</translation>
    </message>
    <message>
        <source>The pupil has no game %1.</source>
        <translation>O aluno não tem nenhuma partida %1.</translation>
    </message>
    <message>
        <source>The class database was made by an earlier build of Quillery: the teacher brings it up to date by running quillery --create-class again.</source>
        <translation>O banco de dados da turma foi criado por uma versão anterior do Quillery: o professor o atualiza executando quillery --create-class de novo.</translation>
    </message>
    <message>
        <source>The class database is damaged: its version cannot be read (%1).</source>
        <translation>O banco de dados da turma está danificado: não é possível ler a sua versão (%1).</translation>
    </message>
    <message>
        <source>The class database is damaged: its version is not one number.</source>
        <translation>O banco de dados da turma está danificado: a sua versão não é um único número.</translation>
    </message>
    <message>
        <source>The class database has version %1, made by a later build of Quillery; this one knows version %2. Install the later build on this computer.</source>
        <translation>O banco de dados da turma tem a versão %1, de uma versão mais nova do Quillery; esta conhece a versão %2. Instale a versão mais nova neste computador.</translation>
    </message>
    <message>
        <source>The class database is damaged: the table %1 is missing.</source>
        <extracomment>%1 is a table of the class database, as quillery.games.</extracomment>
        <translation>O banco de dados da turma está danificado: falta a tabela %1.</translation>
    </message>
    <message>
        <source>The class database is damaged: the table %1 lacks columns that Quillery needs.</source>
        <translation>O banco de dados da turma está danificado: faltam à tabela %1 colunas de que o Quillery precisa.</translation>
    </message>
</context>
<context>
    <name>ClassMenu</name>
    <message>
        <source>&amp;Join a Class...</source>
        <translation>&amp;Entrar em uma turma...</translation>
    </message>
    <message>
        <source>&amp;Leave Class</source>
        <translation>Sair da t&amp;urma</translation>
    </message>
    <message>
        <source>&amp;Class %1: %2</source>
        <extracomment>The class item of a pupil: the class&apos;s name and the pupil&apos;s.</extracomment>
        <translation>Tur&amp;ma %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Class %1: %n game(s) waiting to be sent</source>
        <translation>
            <numerusform>Tur&amp;ma %1: %n partida esperando envio</numerusform>
            <numerusform>Tur&amp;ma %1: %n partidas esperando envio</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave the class %1? Your games stay on this computer.</source>
        <translation>Sair da turma %1? Suas partidas continuam neste computador.</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) not yet sent will not reach the class.</source>
        <translation>
            <numerusform>%n partida ainda não enviada não vai chegar à turma.</numerusform>
            <numerusform>%n partidas ainda não enviadas não vão chegar à turma.</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave Class</source>
        <translation>Sair da turma</translation>
    </message>
    <message>
        <source>Class Pro&amp;gress...</source>
        <translation>Pro&amp;gresso da turma...</translation>
    </message>
    <message>
        <source>Not sent yet: %1</source>
        <extracomment>The class item&apos;s tool tip while games wait: %1 what the last try to send them met.</extracomment>
        <translation>Ainda não enviado: %1</translation>
    </message>
</context>
<context>
    <name>ClassProgress</name>
    <message>
        <source>Reading the class</source>
        <translation>Leitura da turma</translation>
    </message>
    <message>
        <source>Class Progress</source>
        <translation>Progresso da turma</translation>
    </message>
    <message>
        <source>%1 failed on %2: %3</source>
        <translation>%1 falhou em %2: %3</translation>
    </message>
    <message>
        <source>Password of %1:</source>
        <translation>Senha de %1:</translation>
    </message>
    <message>
        <source>The class database&apos;s connection of your teacher&apos;s account (host=... dbname=... user=...):</source>
        <translation>A conexão com o banco de dados da turma pela sua conta de professor (host=... dbname=... user=...):</translation>
    </message>
    <message>
        <source>That is not a connection Quillery reads: give host=... dbname=... user=...</source>
        <translation>O Quillery não entende essa conexão: informe host=... dbname=... user=...</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Turma</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Games this week</source>
        <translation>Partidas nesta semana</translation>
    </message>
    <message>
        <source>Drills this week</source>
        <translation>Treinos nesta semana</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Treinos</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Melhor tempo</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>Mais erradas</translation>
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
        <translation>turma.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Não foi possível gravar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The name of a pupil in a window&apos;s title: the class and the pupil.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reading the class from %1...</source>
        <translation>Lendo a turma de %1...</translation>
    </message>
    <message>
        <source>Flawless game</source>
        <translation>Partida sem erros</translation>
    </message>
    <message>
        <source>The chance of a game with no wrong click today, as the pupil&apos;s Progress shows it</source>
        <translation>A chance de uma partida sem nenhum clique errado hoje, como o Progresso do aluno a mostra</translation>
    </message>
    <message>
        <source>Reading the pupils&apos; games...</source>
        <translation>Lendo as partidas dos alunos...</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progresso...</translation>
    </message>
    <message>
        <source>Review &amp;History...</source>
        <translation>Revisar &amp;histórico...</translation>
    </message>
    <message>
        <source>Reading the pupils&apos; games</source>
        <translation>Leitura das partidas dos alunos</translation>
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
            <numerusform>%1 em vez de %2 (%n vez)</numerusform>
            <numerusform>%1 em vez de %2 (%n vezes)</numerusform>
        </translation>
    </message>
    <message>
        <source>The class has made no wrong click yet.</source>
        <translation>A turma ainda não fez nenhum clique errado.</translation>
    </message>
    <message>
        <source>The class&apos;s most common mix-ups: %1</source>
        <translation>As confusões mais comuns da turma: %1</translation>
    </message>
    <message>
        <source>Reading the games of %1...</source>
        <translation>Lendo as partidas de %1...</translation>
    </message>
    <message>
        <source>Reading a pupil&apos;s games</source>
        <translation>Leitura das partidas de um aluno</translation>
    </message>
    <message>
        <source>Review History: %1</source>
        <translation>Histórico de partidas: %1</translation>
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
        <translation>Banco de dados da turma</translation>
    </message>
</context>
<context>
    <name>ClassSender</name>
    <message>
        <source>The class&apos;s address is not one Quillery reads.</source>
        <translation>O Quillery não entende o endereço da turma.</translation>
    </message>
    <message>
        <source>Sending games to the class</source>
        <translation>Envio de partidas para a turma</translation>
    </message>
    <message numerus="yes">
        <source>The class database refused %n game(s), which stay on this computer: %1</source>
        <extracomment>%1 is what the class database said of the last game it refused.</extracomment>
        <translation>
            <numerusform>O banco de dados da turma recusou %n partida, que fica neste computador: %1</numerusform>
            <numerusform>O banco de dados da turma recusou %n partidas, que ficam neste computador: %1</numerusform>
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
        <translation>Apagar todos os recordes?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Learn the order of the books of the Bible.</source>
        <translation>Aprenda a ordem dos livros da Bíblia.</translation>
    </message>
    <message>
        <source>Make or upgrade a class in a class database, without a window.</source>
        <translation>Cria ou atualiza uma turma em um banco de dados de turmas, sem janela.</translation>
    </message>
    <message>
        <source>The class database&apos;s libpq connection string.</source>
        <translation>A string de conexão libpq do banco de dados de turmas.</translation>
    </message>
    <message>
        <source>The class&apos;s name.</source>
        <translation>O nome da turma.</translation>
    </message>
    <message>
        <source>A CSV file of pupils&apos; names under the header line &quot;name&quot;.</source>
        <translation>Um arquivo CSV com os nomes dos alunos abaixo da linha de cabeçalho &quot;name&quot;.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Quillery developers.
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY.
</source>
        <extracomment>The licence line below the version of --version.</extracomment>
        <translation>Copyright 2026 Os desenvolvedores do Quillery.
Licença GPL-3.0-or-later: GNU GPL versão 3 ou posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Este é um software livre: você pode alterá-lo e redistribuí-lo. NÃO HÁ GARANTIA.
</translation>
    </message>
    <message>
        <source>--create-class needs --database and --name.</source>
        <translation>--create-class precisa de --database e --name.</translation>
    </message>
</context>
<context>
    <name>CreateClass</name>
    <message>
        <source>The database connection is not one Quillery reads: give host=... dbname=... and, if needed, port=... user=... sslmode=...</source>
        <translation>O Quillery não entende a conexão com o banco de dados: informe host=... dbname=... e, se precisar, port=... user=... sslmode=...</translation>
    </message>
    <message>
        <source>The pupils&apos; file %1 cannot be read: %2</source>
        <translation>Não foi possível ler o arquivo de alunos %1: %2</translation>
    </message>
    <message>
        <source>Making the class</source>
        <translation>Criação da turma</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>%n aluno adicionado.</numerusform>
            <numerusform>%n alunos adicionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 failed on %2: %3</source>
        <translation>%1 falhou em %2: %3</translation>
    </message>
</context>
<context>
    <name>Dao</name>
    <message>
        <source>Opening the score file</source>
        <translation>A abertura do arquivo de pontuações</translation>
    </message>
    <message>
        <source>Opening the score table</source>
        <translation>A abertura da tabela de pontuações</translation>
    </message>
    <message>
        <source>Reading the score table</source>
        <translation>A leitura da tabela de pontuações</translation>
    </message>
    <message>
        <source>Storing a score</source>
        <translation>A gravação de uma pontuação</translation>
    </message>
    <message>
        <source>Deleting a score</source>
        <translation>A exclusão de uma pontuação</translation>
    </message>
    <message>
        <source>The score file is damaged: it holds the %1 %2, which the program never makes.</source>
        <translation>O arquivo de pontuações está danificado: ele contém o objeto %2 do tipo %1, que o programa nunca cria.</translation>
    </message>
    <message>
        <source>The score file is damaged: its schema entry %1 is not a table or an index.</source>
        <translation>O arquivo de pontuações está danificado: a entrada de esquema %1 não é uma tabela nem um índice.</translation>
    </message>
    <message>
        <source>Qt SQL has no SQLite driver (QSQLITE).</source>
        <translation>O Qt SQL não tem driver do SQLite (QSQLITE).</translation>
    </message>
    <message>
        <source>The SQLite driver gives no connection handle.</source>
        <translation>O driver do SQLite não fornece nenhum identificador de conexão.</translation>
    </message>
    <message>
        <source>The score file is read-only.</source>
        <translation>O arquivo de pontuações é somente leitura.</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>Nenhum banco de dados está aberto.</translation>
    </message>
    <message>
        <source>Record set type %1 is not supported.</source>
        <translation>O tipo de conjunto de registros %1 não é suportado.</translation>
    </message>
    <message>
        <source>Not a query of all fields of one table: %1</source>
        <translation>Não é uma consulta de todos os campos de uma única tabela: %1</translation>
    </message>
    <message>
        <source>The table has no field %1.</source>
        <translation>A tabela não tem o campo %1.</translation>
    </message>
    <message>
        <source>The field %1 of the new row holds no value.</source>
        <translation>O campo %1 da nova linha não tem nenhum valor.</translation>
    </message>
    <message>
        <source>There is no current row to read the field %1 from.</source>
        <translation>Não há nenhuma linha atual da qual ler o campo %1.</translation>
    </message>
    <message>
        <source>The field %1 of the current row holds no value (NULL).</source>
        <translation>O campo %1 da linha atual não tem nenhum valor (NULL).</translation>
    </message>
    <message>
        <source>The field %1 was set without a new row being begun.</source>
        <translation>O campo %1 foi definido sem que uma nova linha tivesse sido iniciada.</translation>
    </message>
    <message>
        <source>No new row was begun.</source>
        <translation>Nenhuma nova linha foi iniciada.</translation>
    </message>
    <message>
        <source>There is no current row to delete.</source>
        <translation>Não há nenhuma linha atual para excluir.</translation>
    </message>
    <message>
        <source>The table has no field %1 to find the row by.</source>
        <translation>A tabela não tem o campo %1 para encontrar a linha.</translation>
    </message>
    <message>
        <source>The row with %1 %2 could not be deleted: it is still in the table.</source>
        <translation>Não foi possível excluir a linha com %1 %2: ela ainda está na tabela.</translation>
    </message>
    <message>
        <source>The score file is damaged: %1</source>
        <translation>O arquivo de pontuações está danificado: %1</translation>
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
        <translation>Nada está pendente hoje; o próximo passo vence amanhã. Uma partida inteira mantém todos os passos frescos.</translation>
    </message>
    <message>
        <source>Nothing is due today; the next step falls due on %1. A whole game keeps every step fresh.</source>
        <translation>Nada está pendente hoje; o próximo passo vence em %1. Uma partida inteira mantém todos os passos frescos.</translation>
    </message>
</context>
<context>
    <name>Fatal</name>
    <message>
        <source>%1 failed.

File: %2
%3</source>
        <extracomment>%1 is what failed (&quot;Reading a book text&quot;), %2 the file&apos;s path, %3 why it failed.</extracomment>
        <translation>%1 falhou.

Arquivo: %2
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
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Pontuação</translation>
    </message>
    <message>
        <source>Show HighScores</source>
        <translation>Mostrar recordes</translation>
    </message>
    <message>
        <source>Clear Scoreboard</source>
        <translation>Limpar recordes</translation>
    </message>
    <message>
        <source>Show Book Info</source>
        <translation>Mostrar informações do livro</translation>
    </message>
    <message>
        <source>Show Wrong Clicks</source>
        <translation>Mostrar cliques errados</translation>
    </message>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Aprender</translation>
    </message>
    <message>
        <source>&amp;Review Last Game</source>
        <translation>&amp;Revisar última partida</translation>
    </message>
    <message>
        <source>Review &amp;History...</source>
        <translation>Revisar &amp;histórico...</translation>
    </message>
    <message>
        <source>Practise &amp;Section</source>
        <translation>Treinar uma &amp;seção</translation>
    </message>
    <message>
        <source>Practise My &amp;Weak Spots</source>
        <translation>Treinar meus pontos &amp;fracos</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progresso</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>Quillery: practising %1</source>
        <translation>Quillery: treinando %1</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>All Pla&amp;yers...</source>
        <translation>&amp;Todos os jogadores...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>A game is being played. Start the practice and reset the board?</source>
        <translation>Há um jogo em andamento. Começar a prática e reiniciar o tabuleiro?</translation>
    </message>
    <message>
        <source>S&amp;peak</source>
        <translation>&amp;Falar</translation>
    </message>
    <message>
        <source>Soun&amp;ds</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Alto &amp;contraste</translation>
    </message>
    <message>
        <source>Practise What Is &amp;Due</source>
        <translation>Praticar o que está &amp;pendente</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Good score!</source>
        <translation>Ótimo resultado!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Digite seu nome:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Scroll up</source>
        <translation>Rolar para cima</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Rolar para baixo</translation>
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
            <numerusform>Quando era a vez de %1, você clicou em %2: %2 vem %n livro depois.</numerusform>
            <numerusform>Quando era a vez de %1, você clicou em %2: %2 vem %n livros depois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2: %2 comes %n book(s) earlier.</source>
        <translation>
            <numerusform>Quando era a vez de %1, você clicou em %2: %2 vem %n livro antes.</numerusform>
            <numerusform>Quando era a vez de %1, você clicou em %2: %2 vem %n livros antes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2 %3 times: %2 comes %n book(s) later.</source>
        <extracomment>%1 is the book that was due, %2 the book clicked instead, %3 how often; %n counts the books between them.</extracomment>
        <translation>
            <numerusform>Quando era a vez de %1, você clicou %3 vezes em %2: %2 vem %n livro depois.</numerusform>
            <numerusform>Quando era a vez de %1, você clicou %3 vezes em %2: %2 vem %n livros depois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2 %3 times: %2 comes %n book(s) earlier.</source>
        <translation>
            <numerusform>Quando era a vez de %1, você clicou %3 vezes em %2: %2 vem %n livro antes.</numerusform>
            <numerusform>Quando era a vez de %1, você clicou %3 vezes em %2: %2 vem %n livros antes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The step to the first book of a game, which starts at the Start key rather than at a book.</extracomment>
        <translation>Início</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <extracomment>A step of a game: from one book to the next, and the seconds it took.</extracomment>
        <translation>%1 até %2: %3</translation>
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
        <translation>Seu melhor tempo até agora</translation>
    </message>
    <message>
        <source>Level with your best (%1)</source>
        <translation>Igual ao seu melhor tempo (%1)</translation>
    </message>
    <message>
        <source>%1 slower than your best (%2)</source>
        <translation>%1 mais lento que o seu melhor tempo (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1; level with your usual time (%2), the middle of your last %n games.</source>
        <extracomment>%1 compares with the best time; then how the time compares with the middle of the last %n games (%2 is that time).</extracomment>
        <translation>
            <numerusform>%1; igual ao seu tempo normal (%2), o tempo do meio de %n partida recente.</numerusform>
            <numerusform>%1; igual ao seu tempo normal (%2), o tempo do meio das suas últimas %n partidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 slower than your usual time (%3), the middle of your last %n games.</source>
        <extracomment>%1 compares with the best time, %2 is how much slower than the usual time %3; %n counts the games.</extracomment>
        <translation>
            <numerusform>%1; %2 mais lento que o seu tempo normal (%3), o tempo do meio de %n partida recente.</numerusform>
            <numerusform>%1; %2 mais lento que o seu tempo normal (%3), o tempo do meio das suas últimas %n partidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 faster than your usual time (%3), the middle of your last %n games.</source>
        <translation>
            <numerusform>%1; %2 mais rápido que o seu tempo normal (%3), o tempo do meio de %n partida recente.</numerusform>
            <numerusform>%1; %2 mais rápido que o seu tempo normal (%3), o tempo do meio das suas últimas %n partidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game has no clicks.</source>
        <translation>A partida não tem nenhum clique.</translation>
    </message>
    <message>
        <source>Click %1 of the game lies before the click ahead of it (%2 s).</source>
        <translation>O clique %1 da partida acontece antes do clique anterior (%2 s).</translation>
    </message>
    <message>
        <source>Click %1 of the game was due %2 where the game had no book due.</source>
        <translation>No clique %1 da partida, era a vez de %2, mas na partida não era a vez de nenhum livro.</translation>
    </message>
    <message>
        <source>Click %1 of the game was due %2 where the game had %3 due.</source>
        <translation>No clique %1 da partida, era a vez de %2, mas na partida era a vez de %3.</translation>
    </message>
    <message>
        <source>The game ends with %1 books of %2 found.</source>
        <translation>A partida termina com %1 de %2 livros encontrados.</translation>
    </message>
    <message>
        <source>Click %1 of the game names a book outside 0 to %4 (due %2, clicked %3).</source>
        <extracomment>%4 is the last book&apos;s number, 65 of the 66 books.</extracomment>
        <translation>O clique %1 da partida indica um livro que não está entre 0 e %4 (era a vez de %2, foi clicado %3).</translation>
    </message>
    <message>
        <source>Your best time so far.</source>
        <translation>Seu melhor tempo até agora.</translation>
    </message>
    <message>
        <source>Level with your best (%1).</source>
        <translation>Igual ao seu melhor tempo (%1).</translation>
    </message>
    <message>
        <source>%1 slower than your best (%2).</source>
        <translation>%1 mais lento que o seu melhor tempo (%2).</translation>
    </message>
    <message>
        <source>Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. No wrong clicks.</source>
        <extracomment>%1 counts the books, %2 is the slowest section and %3 its time.</extracomment>
        <translation>Segundos para encontrar cada um dos %1 livros, com as cores das seções. Seção mais lenta: %2, %3. Nenhum clique errado.</translation>
    </message>
    <message>
        <source>Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. Most wrong clicks: %4, %5.</source>
        <extracomment>%1 counts the books, %2 is the slowest section and %3 its time, %4 the section with the most wrong clicks and %5 their count.</extracomment>
        <translation>Segundos para encontrar cada um dos %1 livros, com as cores das seções. Seção mais lenta: %2, %3. Mais cliques errados: %4, %5.</translation>
    </message>
</context>
<context>
    <name>GamePause</name>
    <message>
        <source>Res&amp;ume</source>
        <translation>Re&amp;tomar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>High Scores</source>
        <extracomment>The window&apos;s title after a finished game; %1 is its time, as the clock shows it.</extracomment>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>You completed the game in %1</source>
        <translation>Você terminou a partida em %1</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <translation>%1º lugar: %2, %3</translation>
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
        <translation>A gravação de uma partida terminada</translation>
    </message>
    <message>
        <source>Reading the game history</source>
        <translation>A leitura do histórico de partidas</translation>
    </message>
    <message>
        <source>The table %1 has the columns (%2) where (%3) belong.</source>
        <translation>A tabela %1 tem as colunas (%2), mas deveria ter (%3).</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>A tabela %1 está faltando.</translation>
    </message>
    <message>
        <source>The column %1 of the table %2 is of type %3 where %4 belongs.</source>
        <translation>A coluna %1 da tabela %2 é do tipo %3, mas deveria ser do tipo %4.</translation>
    </message>
    <message>
        <source>The table %1 is not STRICT.</source>
        <translation>A tabela %1 não é STRICT.</translation>
    </message>
    <message>
        <source>The column id of the table games is not its key.</source>
        <translation>A coluna id da tabela games não é a sua chave.</translation>
    </message>
    <message>
        <source>The history has the version %1, which no build writes.</source>
        <translation>O histórico tem a versão %1, que nenhuma versão do programa grava.</translation>
    </message>
    <message>
        <source>A game has the key %1, which is no positive number.</source>
        <translation>Uma partida tem a chave %1, que não é um número positivo.</translation>
    </message>
    <message>
        <source>Game %1 is of kind %2, which this program does not know.</source>
        <translation>A partida %1 é do tipo %2, um tipo que este programa não conhece.</translation>
    </message>
    <message>
        <source>Game %1 is a whole game of books %2 to %3.</source>
        <translation>A partida %1 é uma partida completa dos livros de %2 a %3.</translation>
    </message>
    <message>
        <source>Game %1 is not stored.</source>
        <translation>A partida %1 não está guardada.</translation>
    </message>
    <message>
        <source>Game %1 is damaged. %2</source>
        <translation>A partida %1 está danificada. %2</translation>
    </message>
    <message>
        <source>Game %1 counts %2 wrong clicks, its clicks hold %3.</source>
        <translation>A partida %1 conta %2 cliques errados, mas os seus cliques têm %3.</translation>
    </message>
    <message>
        <source>Game %1 lasts %2 s, but its last click came at %3 s.</source>
        <translation>A partida %1 dura %2 s, mas o seu último clique foi aos %3 s.</translation>
    </message>
    <message>
        <source>The clicks of game %1 belong to no stored game.</source>
        <translation>Os cliques da partida %1 não pertencem a nenhuma partida guardada.</translation>
    </message>
    <message>
        <source>Game %1 holds %2 s for %3, which its clicks do not make.</source>
        <translation>A partida %1 registra %2 s para %3, o que não bate com os seus cliques.</translation>
    </message>
    <message>
        <source>The games table is damaged: the index of its books misses game %1.</source>
        <translation>A tabela games está danificada: falta a partida %1 no índice dos seus livros.</translation>
    </message>
    <message>
        <source>The games table is damaged: game %1 comes after game %2 in a list that falls.</source>
        <translation>A tabela games está danificada: a partida %1 vem depois da partida %2 em uma lista decrescente.</translation>
    </message>
    <message>
        <source>The file holds no game history.</source>
        <translation>O arquivo não contém nenhum histórico de partidas.</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>A leitura dos jogadores</translation>
    </message>
    <message>
        <source>Changing the players</source>
        <translation>A alteração dos jogadores</translation>
    </message>
    <message>
        <source>The games table is damaged: game %1 is in its index but not in the table.</source>
        <translation>A tabela games está danificada: a partida %1 está no seu índice, mas não na tabela.</translation>
    </message>
    <message>
        <source>The players table is damaged: a player has the key %1 and the name &quot;%2&quot;.</source>
        <translation>A tabela players está danificada: um jogador tem a chave %1 e o nome &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The players table is damaged: it holds no player.</source>
        <translation>A tabela players está danificada: ela não contém nenhum jogador.</translation>
    </message>
    <message>
        <source>Player %1 is not in the file.</source>
        <translation>O jogador %1 não está no arquivo.</translation>
    </message>
    <message>
        <source>Game %1 plays books %2 to %3, which is no range of 0 to %4.</source>
        <extracomment>%4 is the last book&apos;s number of the game&apos;s Bible, 65 of the 66 books.</extracomment>
        <translation>A partida %1 joga os livros de %2 a %3, o que não é um intervalo entre 0 e %4.</translation>
    </message>
    <message>
        <source>Upgrading the game history</source>
        <translation>A atualização do histórico de partidas</translation>
    </message>
    <message>
        <source>The table %1 is damaged: a row refers to one that is not stored.</source>
        <translation>A tabela %1 está danificada: uma linha se refere a outra que não está gravada.</translation>
    </message>
    <message>
        <source>The schedule is damaged: section %1 is in box %2, practised on &quot;%3&quot;.</source>
        <extracomment>%1 is a section&apos;s number, %2 its box, %3 the day it was practised, as stored.</extracomment>
        <translation>O cronograma está danificado: a seção %1 está na caixa %2, praticada em “%3”.</translation>
    </message>
    <message>
        <source>Game %1 has a section time of %2, which no game has.</source>
        <translation>A partida %1 tem um tempo de seção de %2, o que nenhuma partida pode ter.</translation>
    </message>
    <message>
        <source>Game %1 has a best time of %2, which no game has.</source>
        <translation>A partida %1 tem um melhor tempo de %2, o que nenhuma partida pode ter.</translation>
    </message>
    <message>
        <source>A row names a player or game that is not stored.</source>
        <translation>Uma linha cita um jogador ou uma partida que não está guardada.</translation>
    </message>
    <message>
        <source>The table %1 is damaged: %2</source>
        <extracomment>%1 is a table of the score file, %2 what is wrong with it.</extracomment>
        <translation>A tabela %1 está danificada: %2</translation>
    </message>
    <message>
        <source>Game %1 has the finish %2, which no game has.</source>
        <translation>A partida %1 terminou em %2, o que nenhuma partida pode ter.</translation>
    </message>
    <message>
        <source>Game %1 has a time of %2, which no game has.</source>
        <translation>A partida %1 tem um tempo de %2, o que nenhuma partida pode ter.</translation>
    </message>
    <message>
        <source>Game %1 has a count of wrong clicks of %2, which no game has.</source>
        <translation>A partida %1 conta %2 cliques errados, o que nenhuma partida pode ter.</translation>
    </message>
    <message>
        <source>Game %1 has a click at %2, which no game has.</source>
        <translation>A partida %1 tem um clique em %2, o que nenhuma partida pode ter.</translation>
    </message>
    <message>
        <source>Game %1 has a click on book %2, which no game has.</source>
        <translation>A partida %1 tem um clique no livro %2, o que nenhuma partida pode ter.</translation>
    </message>
    <message>
        <source>The memory of step %1 is stored, which the Bible does not have.</source>
        <translation>A memória do passo %1 está gravada, mas esta Bíblia não tem esse passo.</translation>
    </message>
    <message>
        <source>The memory of step %1 is damaged.</source>
        <translation>A memória do passo %1 está danificada.</translation>
    </message>
    <message>
        <source>Game %1 has a time of section %2, which no Bible has.</source>
        <translation>A partida %1 tem um tempo da seção %2, que nenhuma Bíblia tem.</translation>
    </message>
    <message>
        <source>The section times are damaged: the index of their seconds misses game %1.</source>
        <translation>Os tempos de seção estão danificados: falta a partida %1 no índice dos seus segundos.</translation>
    </message>
    <message>
        <source>Storing a round of calls</source>
        <translation>A gravação de uma rodada de perguntas</translation>
    </message>
    <message>
        <source>Reading the rounds of calls</source>
        <translation>A leitura das rodadas de perguntas</translation>
    </message>
    <message>
        <source>A round of calls has the key %1, which is no positive number.</source>
        <translation>Uma rodada de perguntas tem a chave %1, que não é um número positivo.</translation>
    </message>
    <message>
        <source>Round of calls %1 has the finish %2, which no round has.</source>
        <translation>A rodada de perguntas %1 termina em %2, o que nenhuma rodada pode ter.</translation>
    </message>
    <message>
        <source>Round of calls %1 is of form %2, which this program does not know.</source>
        <translation>A rodada de perguntas %1 é da forma %2, que este programa não conhece.</translation>
    </message>
    <message>
        <source>Round of calls %1 gives each call %2 seconds, which no round gives.</source>
        <translation>A rodada de perguntas %1 dá %2 segundos a cada pergunta, o que nenhuma rodada pode dar.</translation>
    </message>
    <message>
        <source>Round of calls %1 follows game %2, which no round follows.</source>
        <translation>A rodada de perguntas %1 vem depois da partida %2, o que nenhuma rodada pode fazer.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer numbered %2 out of its order.</source>
        <translation>A rodada de perguntas %1 tem uma resposta de número %2 fora da sua ordem.</translation>
    </message>
    <message>
        <source>Round of calls %1 calls book %2, which its Bible does not have.</source>
        <translation>A rodada de perguntas %1 pergunta pelo livro %2, que a sua Bíblia não tem.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer after %2 seconds, which no call lasts.</source>
        <translation>A rodada de perguntas %1 tem uma resposta depois de %2 segundos, e nenhuma pergunta dura tanto.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer marked %2, which no answer is.</source>
        <translation>A rodada de perguntas %1 tem uma resposta marcada %2, o que nenhuma resposta pode ser.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer of %2 wrong clicks, which no answer has.</source>
        <translation>A rodada de perguntas %1 tem uma resposta com %2 cliques errados, o que nenhuma resposta pode ter.</translation>
    </message>
    <message>
        <source>A round of calls calls book %1, which no round of its form in its Bible can call.</source>
        <translation>Uma rodada de perguntas pergunta pelo livro %1, pelo qual nenhuma rodada da sua forma na sua Bíblia pode perguntar.</translation>
    </message>
    <message>
        <source>The index of the rounds of calls is damaged: round %1 is listed under another form.</source>
        <translation>O índice das rodadas de perguntas está danificado: a rodada %1 aparece em outra forma.</translation>
    </message>
    <message>
        <source>The file holds no rounds of calls.</source>
        <translation>O arquivo não contém rodadas de perguntas.</translation>
    </message>
    <message>
        <source>Round of calls %1 is not stored.</source>
        <translation>A rodada de perguntas %1 não está guardada.</translation>
    </message>
    <message>
        <source>The table %1 is damaged: its index %2 disagrees with it.</source>
        <extracomment>%1 is a table of the score file, %2 one of its indexes.</extracomment>
        <translation>A tabela %1 está danificada: o índice %2 não confere com ela.</translation>
    </message>
    <message>
        <source>The table %1 is not as the version before left it.</source>
        <extracomment>%1 is a table of the score file.</extracomment>
        <translation>A tabela %1 não está como a versão anterior a deixou.</translation>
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
        <translation>%1, treino (%2)</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminada em</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>Cliques errados</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>A game</source>
        <translation>Uma partida</translation>
    </message>
    <message>
        <source>Click the books in the order of the Bible: first %1, then %2, and so on to %3.</source>
        <translation>Clique nos livros na ordem da Bíblia: primeiro %1, depois %2, e assim por diante até %3.</translation>
    </message>
    <message>
        <source>Each book you find slides down to its place below the board. A click on a book that is not next does nothing, but the clock runs on, so it costs you time.</source>
        <translation>Cada livro que você encontra desce para o seu lugar abaixo do tabuleiro. Clicar em um livro que não é o próximo não faz nada, mas o relógio continua correndo, e assim você perde tempo.</translation>
    </message>
    <message>
        <source>When the last book is found, the clock stops. If your time is one of the 17 best, you write your name into the score table. Scores &gt; Show HighScores shows it.</source>
        <translation>Quando o último livro é encontrado, o relógio para. Se o seu tempo for um dos 17 melhores, você escreve o seu nome na tabela de recordes. Pontuação &gt; Mostrar recordes mostra a tabela.</translation>
    </message>
    <message>
        <source>Learning the order</source>
        <translation>Aprendendo a ordem</translation>
    </message>
    <message>
        <source>Learn &gt; Practise Section lets you play one part of the Bible, Practise My Weak Spots picks the books you find hardest, and Progress shows your times by date and what to practise today.</source>
        <translation>Aprender &gt; Treinar uma seção deixa você jogar uma parte da Bíblia, Treinar meus pontos fracos escolhe os livros que você acha mais difíceis, e Progresso mostra os seus tempos por data e o que praticar hoje.</translation>
    </message>
    <message>
        <source>Seeing the board</source>
        <translation>Vendo o tabuleiro</translation>
    </message>
    <message numerus="yes">
        <source>Press %1 (Game &gt; Start). The %n books of the Bible are mixed up on the board, and the clock starts.</source>
        <translation>
            <numerusform>Pressione %1 (Jogo &gt; Iniciar). O %n livro da Bíblia é misturado no tabuleiro, e o relógio começa a contar.</numerusform>
            <numerusform>Pressione %1 (Jogo &gt; Iniciar). Os %n livros da Bíblia são misturados no tabuleiro, e o relógio começa a contar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Learn &gt; Review Last Game (%1) shows how your last game went: which books took you longest and which ones you mixed up. Click a book&apos;s name to read about it.</source>
        <translation>Aprender &gt; Revisar última partida (%1) mostra como foi a sua última partida: quais livros levaram mais tempo e quais você confundiu. Clique no nome de um livro para ler sobre ele.</translation>
    </message>
    <message>
        <source>Options &gt; Zoom In (%1) and Zoom Out (%2) make the board bigger or smaller, Actual Size (%3) brings it back, and Fit Board to Window makes it fill the window.</source>
        <translation>Opções &gt; Ampliar (%1) e Reduzir (%2) deixam o tabuleiro maior ou menor, Tamanho real (%3) o deixa como era, e Ajustar tabuleiro à janela faz com que ele ocupe a janela toda.</translation>
    </message>
    <message>
        <source>Type the first letters of a book&apos;s name to move to it, and press Enter to click it. Options &gt; Speak reads out the next book to find, Sounds plays a sound for each right and wrong book, and High Contrast shows white names on black buttons. The game remembers these options.</source>
        <translation>Digite as primeiras letras do nome de um livro para ir até ele e pressione Enter para clicar nele. Opções &gt; Falar diz em voz alta o próximo livro a encontrar, Sons toca um som para cada livro certo ou errado e Alto contraste mostra nomes brancos em botões pretos. O jogo lembra essas opções.</translation>
    </message>
    <message>
        <source>Learn &gt; Calls trains where each book stands. Where Is It? names a book and you click its place on a board whose names are hidden; Before and After asks for the books on either side of the one named; Next Book asks for the book that follows. Each call has its own clock, and Take Turns lets several players answer call by call.</source>
        <translation>Aprender &gt; Perguntas treina onde fica cada livro. Onde está? diz um livro e você clica no lugar dele, num tabuleiro com os nomes escondidos; Antes e depois pede os livros de cada lado do livro dito; Próximo livro pede o livro que vem depois. Cada pergunta tem o seu próprio relógio, e Jogar em turnos deixa vários jogadores responderem, uma pergunta de cada vez.</translation>
    </message>
</context>
<context>
    <name>JoinClassDialog</name>
    <message>
        <source>Join a Class</source>
        <translation>Entrar em uma turma</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>The code is not this class&apos;s code.</source>
        <translation>Esse não é o código desta turma.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection: the class database is not running there.</source>
        <translation>O servidor %1 recusou a conexão: o banco de dados da turma não está rodando lá.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer within %n seconds.</source>
        <translation>
            <numerusform>O servidor %1 não respondeu em %n segundo.</numerusform>
            <numerusform>O servidor %1 não respondeu em %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server&apos;s name %1 is not known on this network.</source>
        <translation>O nome do servidor %1 não é conhecido nesta rede.</translation>
    </message>
    <message>
        <source>The class database on %1 does not know this class.</source>
        <translation>O banco de dados de turmas em %1 não conhece esta turma.</translation>
    </message>
    <message>
        <source>The class could not be reached at %1: %2</source>
        <translation>Não foi possível acessar a turma em %1: %2</translation>
    </message>
    <message>
        <source>The address is not a class&apos;s address: paste the whole line after &quot;Address:&quot; as your teacher gave it.</source>
        <translation>Esse não é o endereço de uma turma: cole a linha inteira depois de &quot;Address:&quot;, do jeito que seu professor passou.</translation>
    </message>
    <message>
        <source>The code is missing: type the code your teacher gave you.</source>
        <translation>Falta o código: digite o código que seu professor passou.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando a %1...</translation>
    </message>
    <message>
        <source>Joining the class</source>
        <translation>Entrada na turma</translation>
    </message>
    <message>
        <source>Class %1: pick your name.</source>
        <translation>Turma %1: escolha o seu nome.</translation>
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
        <translation>Este idioma não oferece a Bíblia em jogo, então o tabuleiro passa para a sua Bíblia protestante. Há um jogo em andamento. Trocar o idioma e reiniciar o tabuleiro?</translation>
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
        <translation>Seus pontos fracos aparecem nas partidas que você termina. Primeiro termine uma partida ou um treino, e depois treine.</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>Changing the player&apos;s class</source>
        <translation>Troca da turma do jogador</translation>
    </message>
    <message>
        <source>Keeping a game to send to the class</source>
        <translation>Guarda de uma partida para enviar à turma</translation>
    </message>
    <message>
        <source>Reading the games waiting to be sent</source>
        <translation>Leitura das partidas esperando envio</translation>
    </message>
    <message>
        <source>A waiting game&apos;s clicks are damaged.</source>
        <translation>Os cliques de uma partida em espera estão danificados.</translation>
    </message>
    <message>
        <source>A waiting game is damaged.</source>
        <translation>Uma partida em espera está danificada.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Loading a picture</source>
        <translation>O carregamento de uma imagem</translation>
    </message>
    <message>
        <source>The picture file is cut short.</source>
        <translation>O arquivo de imagem está incompleto.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>Não é possível ler a imagem: %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
</context>
<context>
    <name>PlayerMenu</name>
    <message>
        <source>Pl&amp;ayer</source>
        <translation>&amp;Jogador</translation>
    </message>
    <message>
        <source>&amp;New Player...</source>
        <translation>&amp;Novo jogador...</translation>
    </message>
    <message>
        <source>&amp;Rename Player...</source>
        <translation>&amp;Renomear jogador...</translation>
    </message>
    <message>
        <source>Re&amp;move Player...</source>
        <translation>Re&amp;mover jogador...</translation>
    </message>
</context>
<context>
    <name>PlayerNameDialog</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Nome do jogador</translation>
    </message>
    <message>
        <source>Type the player&apos;s name.</source>
        <translation>Digite o nome do jogador.</translation>
    </message>
    <message>
        <source>There is a player called %1 already. Choose another name.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>Já existe um jogador chamado %1. Escolha outro nome.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Novo jogador</translation>
    </message>
    <message>
        <source>Rename Player</source>
        <translation>Renomear jogador</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>O último jogador não pode ser removido.</translation>
    </message>
    <message>
        <source>Remove %1 and forget their games?</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Remover %1 e esquecer suas partidas?</translation>
    </message>
    <message>
        <source>A name cannot hold a control character, such as a tab or a line break.</source>
        <translation>Um nome não pode conter caracteres de controle, como uma tabulação ou uma quebra de linha.</translation>
    </message>
    <message>
        <source>A name cannot hold a character that turns the direction of the text, which would show it in another order.</source>
        <translation>Um nome não pode conter caracteres que mudem a direção do texto, porque ele apareceria em outra ordem.</translation>
    </message>
    <message>
        <source>This name shows nothing: type at least one letter, digit or sign.</source>
        <translation>Este nome não mostra nada: digite pelo menos uma letra, um algarismo ou um sinal.</translation>
    </message>
    <message>
        <source>%1 was removed in another copy of Quillery, so this game is not kept in any history.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 foi removido em outra cópia aberta do Quillery, por isso esta partida não fica em nenhum histórico.</translation>
    </message>
    <message>
        <source>Removing %1 and their games...</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Removendo %1 e as suas partidas…</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Quillery: %1</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Quillery: %1</translation>
    </message>
    <message>
        <source>Quillery: %1 practising %2</source>
        <extracomment>%1 is the player&apos;s name, %2 the section or books practised.</extracomment>
        <translation>Quillery: %1 treinando %2</translation>
    </message>
    <message>
        <source>whole game</source>
        <translation>partida completa</translation>
    </message>
    <message>
        <source>section drill</source>
        <translation>treino de seção</translation>
    </message>
    <message>
        <source>weak-spot drill</source>
        <translation>treino de pontos fracos</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jogadas</translation>
    </message>
    <message>
        <source>Best whole game (s)</source>
        <translation>Melhor partida completa (s)</translation>
    </message>
    <message>
        <source>Wrong clicks in the last 5</source>
        <translation>Cliques errados nas últimas 5</translation>
    </message>
    <message>
        <source>Sections due today</source>
        <translation>Seções para treinar hoje</translation>
    </message>
    <message>
        <source>Weakest section</source>
        <translation>Seção mais fraca</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Livros</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>Cliques errados</translation>
    </message>
    <message>
        <source>Protestant</source>
        <translation>Protestante</translation>
    </message>
    <message>
        <source>Protestant, Luther&apos;s order</source>
        <translation>Protestante, ordem de Lutero</translation>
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
        <translation>Bíblia</translation>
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
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Sections: last practised, best time, wrong clicks in the last five games and drills, and when each is due</source>
        <translation>Seções: último treino, melhor tempo, cliques errados nas últimas cinco partidas e treinos, e quando treinar cada uma</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Seção</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>Último treino</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Wrong clicks in the last five</source>
        <translation>Cliques errados nas últimas cinco</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Próximo treino</translation>
    </message>
    <message>
        <source>Wrong clicks while a book of the section was due, in your last five games and drills</source>
        <translation>Cliques errados quando era a vez de um livro da seção, nas suas últimas cinco partidas e treinos</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Treinar</translation>
    </message>
    <message>
        <source>Practise %1</source>
        <translation>Treinar %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>não jogada</translation>
    </message>
    <message>
        <source>Holding it back most:</source>
        <translation>O que mais a segura:</translation>
    </message>
    <message>
        <source>Chance of a game with no wrong click today: %1 %</source>
        <extracomment>%1 is a whole number of per cent, as &quot;34&quot;.</extracomment>
        <translation>Chance de uma partida sem nenhum clique errado hoje: %1 %</translation>
    </message>
    <message>
        <source>Holding it back most: %1</source>
        <extracomment>%1 lists the steps, as &quot;Micah to Nahum and Ruth to 1 Samuel&quot;.</extracomment>
        <translation>O que mais a segura: %1</translation>
    </message>
    <message>
        <source>Progress: %1</source>
        <extracomment>The title of a pupil&apos;s progress as the teacher sees it: %1 names the class and the pupil.</extracomment>
        <translation>Progresso: %1</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>Times by date</source>
        <translation>Tempos por data</translation>
    </message>
    <message>
        <source>Drill of %1, %2: %3</source>
        <translation>Treino da seção %1, %2: %3</translation>
    </message>
    <message>
        <source>Whole game, %1: %2</source>
        <translation>Partida completa, %1: %2</translation>
    </message>
    <message>
        <source>No whole game stored yet.</source>
        <translation>Ainda não há nenhuma partida completa guardada.</translation>
    </message>
    <message>
        <source>Whole games: %1; best %2.</source>
        <translation>Partidas completas: %1; melhor tempo %2.</translation>
    </message>
    <message>
        <source> No drill of %1 yet.</source>
        <translation> Ainda não há nenhum treino da seção %1.</translation>
    </message>
    <message>
        <source> Drills of %1: %2; best %3.</source>
        <translation> Treinos da seção %1: %2; melhor tempo %3.</translation>
    </message>
    <message>
        <source>Finish a game to see your times by date.</source>
        <translation>Termine uma partida para ver os seus tempos por data.</translation>
    </message>
    <message>
        <source>No whole game yet, and no drill of %1: finish one to see your times by date.</source>
        <translation>Ainda não há nenhuma partida completa nem treino da seção %1: termine uma partida ou um treino para ver os seus tempos por data.</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <translation>d &apos;de&apos; MMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Whole games</source>
        <translation>Partidas completas</translation>
    </message>
    <message>
        <source>Best so far</source>
        <translation>Melhor até agora</translation>
    </message>
    <message>
        <source>Drills of %1</source>
        <translation>Treinos (%1)</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review</source>
        <translation>Revisão</translation>
    </message>
    <message>
        <source>Review: %1, %2</source>
        <extracomment>The window&apos;s title: the date a game was finished, and its time.</extracomment>
        <translation>Revisão: %1, %2</translation>
    </message>
    <message>
        <source>Review: Practice of %1, %2, %3</source>
        <translation>Revisão: treino (%1), %2, %3</translation>
    </message>
    <message>
        <source>Finish a game to see how it went.</source>
        <translation>Termine uma partida para ver como foi.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n wrong click(s). %3</source>
        <extracomment>%1 is the date, %2 the time, %3 how the time compares with earlier games.</extracomment>
        <translation>
            <numerusform>%1: %2, cliques errados: %n. %3</numerusform>
            <numerusform>%1: %2, %n cliques errados. %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Practice of %1, %2: %3, %n wrong click(s). %4</source>
        <extracomment>%1 is the part of the Bible the drill played, %2 the date, %3 the time, %4 how it compares.</extracomment>
        <translation>
            <numerusform>Treino (%1), %2: %3, cliques errados: %n. %4</numerusform>
            <numerusform>Treino (%1), %2: %3, %n cliques errados. %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Sections of this game</source>
        <translation>Seções desta partida</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Seção</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>Cliques errados</translation>
    </message>
    <message>
        <source>Your best</source>
        <translation>Seu melhor</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Your best for %1 in this drill and the games and drills before it.</source>
        <translation>Seu melhor tempo (%1) neste treino e nas partidas e treinos anteriores.</translation>
    </message>
    <message>
        <source>Why these books</source>
        <translation>Por que estes livros</translation>
    </message>
    <message>
        <source>Your best and your usual time here are of these books in this drill and the games and drills before it.</source>
        <translation>Aqui, o seu melhor tempo e o seu tempo normal são destes livros, neste treino e nas partidas e treinos anteriores.</translation>
    </message>
    <message>
        <source>Mix-ups in this game</source>
        <translation>Confusões nesta partida</translation>
    </message>
    <message>
        <source>No wrong clicks in this game.</source>
        <translation>Nenhum clique errado nesta partida.</translation>
    </message>
    <message>
        <source>Your most frequent mix-ups in the last 20 games</source>
        <translation>Suas confusões mais frequentes nas últimas 20 partidas</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Nenhuma.</translation>
    </message>
    <message>
        <source>The slowest steps of this game</source>
        <translation>Os passos mais lentos desta partida</translation>
    </message>
    <message>
        <source>Your best here is of this section in every game and drill so far; your usual time is of your drills of it.</source>
        <translation>Aqui, o seu melhor tempo é desta seção em todas as partidas e treinos até agora; o seu tempo normal é dos seus treinos dela.</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Chart of the game</source>
        <translation>Gráfico da partida</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a book, %2 the seconds it took to find.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2; wrong clicks: %3</source>
        <extracomment>%1 is a book, %2 the seconds it took to find, %3 the books clicked wrongly while it was due.</extracomment>
        <translation>%1: %2; cliques errados: %3</translation>
    </message>
</context>
<context>
    <name>ReviewHistory</name>
    <message>
        <source>Review History</source>
        <translation>Histórico de partidas</translation>
    </message>
    <message>
        <source>Finished games, newest first</source>
        <translation>Partidas terminadas, as mais recentes primeiro</translation>
    </message>
    <message>
        <source>No game is stored yet. Finish a game to see it here.</source>
        <translation>Ainda não há nenhuma partida guardada. Termine uma partida para vê-la aqui.</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Revisar</translation>
    </message>
    <message>
        <source>This game is no longer stored: its player was removed in another copy of Quillery. The list now shows the games that are.</source>
        <translation>Esta partida não está mais gravada: o jogador dela foi removido em outra cópia aberta do Quillery. A lista agora mostra as partidas que restam.</translation>
    </message>
</context>
<context>
    <name>RoundReview</name>
    <message>
        <source>Review of a Round</source>
        <translation>Revisão de uma rodada</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Book called</source>
        <translation>Livro perguntado</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>This round is no longer stored: its player was removed.</source>
        <translation>Esta rodada não está mais guardada: o jogador dela foi removido.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %3 of %n calls right, in %4 seconds.</source>
        <translation>
            <numerusform>%1 (%2): %3 de %n pergunta certa, em %4 segundos.</numerusform>
            <numerusform>%1 (%2): %3 de %n perguntas certas, em %4 segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message numerus="yes">
        <source>Found after %n wrong place(s)</source>
        <translation>
            <numerusform>Achado depois de %n lugar errado</numerusform>
            <numerusform>Achado depois de %n lugares errados</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Errado</translation>
    </message>
    <message>
        <source>Right, among the slowest</source>
        <translation>Certo, entre os mais lentos</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Certo</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>Nothing is due today.</source>
        <translation>Hoje não há nada para treinar.</translation>
    </message>
    <message>
        <source>All ten sections are due today.</source>
        <translation>Hoje é dia de treinar as dez seções.</translation>
    </message>
    <message numerus="yes">
        <source>%n more section(s)</source>
        <translation>
            <numerusform>mais %n seção</numerusform>
            <numerusform>mais %n seções</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is due today.</source>
        <extracomment>%1 names the sections due today; %n counts them.</extracomment>
        <translation>
            <numerusform>Hoje é dia de treinar %1.</numerusform>
            <numerusform>Hoje é dia de treinar %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>due</source>
        <translation>hoje</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>amanhã</translation>
    </message>
    <message numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>em %n dia</numerusform>
            <numerusform>em %n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>Opening the score file</source>
        <translation>A abertura do arquivo de pontuações</translation>
    </message>
    <message>
        <source>The score file has no table highscores.</source>
        <translation>O arquivo de pontuações não tem a tabela highscores.</translation>
    </message>
    <message>
        <source>The table highscores has no field %1.</source>
        <translation>A tabela highscores não tem o campo %1.</translation>
    </message>
    <message>
        <source>The score file is empty.</source>
        <translation>O arquivo de pontuações está vazio.</translation>
    </message>
    <message>
        <source>The score file is read-only.</source>
        <translation>O arquivo de pontuações é somente leitura.</translation>
    </message>
    <message>
        <source>The folder of the score file is read-only, so no score can be stored in it.</source>
        <translation>A pasta do arquivo de pontuações é somente leitura, então nenhuma pontuação pode ser guardada nela.</translation>
    </message>
    <message>
        <source>Making the data folder</source>
        <translation>A criação da pasta de dados</translation>
    </message>
    <message>
        <source>The data folder cannot be made, so no score can be stored.</source>
        <translation>A pasta de dados não pode ser criada, então nenhuma pontuação pode ser guardada.</translation>
    </message>
    <message>
        <source>Opening the data folder</source>
        <translation>A abertura da pasta de dados</translation>
    </message>
    <message>
        <source>The data folder is read-only, so no score can be stored in it.</source>
        <translation>A pasta de dados é somente leitura, então nenhuma pontuação pode ser guardada nela.</translation>
    </message>
    <message>
        <source>Moving aside the journal of an earlier score file</source>
        <translation>O afastamento do diário de um arquivo de pontuações anterior</translation>
    </message>
    <message>
        <source>It would be played back into the new score file.</source>
        <translation>Ele seria reaplicado ao novo arquivo de pontuações.</translation>
    </message>
    <message>
        <source>Copying the empty score file</source>
        <translation>A cópia do arquivo de pontuações vazio</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>Creating the table %1</source>
        <extracomment>%1 is the name of a table of high scores in the score file.</extracomment>
        <translation>A criação da tabela %1</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>Law</source>
        <translation>Lei</translation>
    </message>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
    <message>
        <source>After the Exile</source>
        <translation>Depois do exílio</translation>
    </message>
    <message>
        <source>Poetry and Wisdom</source>
        <translation>Poesia e sabedoria</translation>
    </message>
    <message>
        <source>Major Prophets</source>
        <translation>Profetas maiores</translation>
    </message>
    <message>
        <source>Minor Prophets</source>
        <translation>Profetas menores</translation>
    </message>
    <message>
        <source>Gospels and Acts</source>
        <translation>Evangelhos e Atos</translation>
    </message>
    <message>
        <source>Paul&apos;s Letters</source>
        <translation>Cartas de Paulo</translation>
    </message>
    <message>
        <source>Other Letters</source>
        <translation>Cartas gerais</translation>
    </message>
    <message>
        <source>Revelation</source>
        <translation>Apocalipse</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your choices cannot be remembered: the settings file %1 cannot be written. The game goes on with them until you close it.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Não é possível guardar as suas escolhas: o arquivo de configurações %1 não pode ser gravado. O jogo continua com elas até você fechá-lo.</translation>
    </message>
</context>
<context>
    <name>TakeTurns</name>
    <message>
        <source>Take Turns</source>
        <translation>Jogar em turnos</translation>
    </message>
    <message>
        <source>Choose two to six players. They answer the calls in turn, in the order of the list.</source>
        <translation>Escolha de dois a seis jogadores. Eles respondem às perguntas em turnos, na ordem da lista.</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Jogadores:</translation>
    </message>
    <message>
        <source>&amp;Calls:</source>
        <translation>&amp;Perguntas:</translation>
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
        <translation>%1 e %2</translation>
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
        <translation>Atualizando o histórico de partidas…</translation>
    </message>
</context>
<context>
    <name>WeakSpots</name>
    <message>
        <source>%1 took you %2 to find on average</source>
        <translation>você levou em média %2 para achar %1</translation>
    </message>
    <message>
        <source>when %1 was due, you clicked a wrong book once</source>
        <translation>você clicou uma vez em um livro errado quando era a vez de %1</translation>
    </message>
    <message>
        <source>when %1 was due, you clicked a wrong book %2 times</source>
        <translation>você clicou %2 vezes em livros errados quando era a vez de %1</translation>
    </message>
    <message numerus="yes">
        <source>Chosen from your last %n game(s) and drills: %1.</source>
        <extracomment>%1 lists why the books were chosen; %n counts the games and drills they were chosen from.</extracomment>
        <translation>
            <numerusform>Escolhidos com base em %n partida ou treino recente: %1.</numerusform>
            <numerusform>Escolhidos com base nas suas últimas %n partidas e treinos: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZoomActions</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>&amp;Fit Board to Window</source>
        <translation>A&amp;justar tabuleiro à janela</translation>
    </message>
</context>
</TS>
