<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AccessOptions</name>
    <message>
        <source>No speech service was found on this computer. Speak needs speech-dispatcher with a voice installed.</source>
        <translation>이 컴퓨터에서 음성 서비스를 찾지 못했습니다. 말하기를 쓰려면 음성이 설치된 speech-dispatcher가 필요합니다.</translation>
    </message>
    <message>
        <source>Find %1</source>
        <extracomment>Spoken at the start of a game: the first book to find.</extracomment>
        <translation>%1을(를) 찾으세요</translation>
    </message>
    <message>
        <source>%1 complete. %2</source>
        <extracomment>Spoken after the last book of a section: the section&apos;s name, then the next book.</extracomment>
        <translation>%1 완성. %2</translation>
    </message>
    <message>
        <source>%1, not yet</source>
        <extracomment>Spoken after a click on a book that is not due yet.</extracomment>
        <translation>%1, 아직 아닙니다</translation>
    </message>
    <message>
        <source>Finished in %1.</source>
        <extracomment>Spoken when the last book is found: the game&apos;s time (&quot;1 minute 5 seconds&quot;).</extracomment>
        <translation>%1 만에 끝냈습니다.</translation>
    </message>
</context>
<context>
    <name>AllPlayers</name>
    <message>
        <source>All Players</source>
        <translation>모든 플레이어</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>게임한 횟수</translation>
    </message>
    <message>
        <source>Best whole game</source>
        <translation>전체 게임 최고 기록</translation>
    </message>
    <message>
        <source>Wrong clicks, last 5</source>
        <translation>잘못 누른 횟수, 최근 5번</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>오늘 연습할 분류</translation>
    </message>
    <message>
        <source>Weakest section</source>
        <translation>가장 약한 분류</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>내보내기(&amp;E)...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>players.csv</source>
        <translation>플레이어.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <source>The players could not be written to %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what went wrong.</extracomment>
        <translation>플레이어 목록을 %1에 쓰지 못했어요: %2</translation>
    </message>
    <message>
        <source>Exporting every player&apos;s games...</source>
        <translation>모든 플레이어의 게임을 내보내는 중이에요…</translation>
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
        <translation>%2개 중 %1개</translation>
    </message>
    <message>
        <source>Best Rounds</source>
        <translation>최고 라운드</translation>
    </message>
    <message>
        <source>&amp;Calls:</source>
        <translation>문제(&amp;C):</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>순위</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>정답</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>&amp;Review Round...</source>
        <translation>라운드 돌아보기(&amp;R)...</translation>
    </message>
    <message>
        <source>No round of %1 is stored yet for this player and Bible. Play one from Learn &gt; Calls.</source>
        <translation>이 플레이어와 성경으로 저장된 ‘%1’ 라운드가 아직 없어요. 배우기 &gt; 문제에서 한 판 해 보세요.</translation>
    </message>
</context>
<context>
    <name>BibleMenu</name>
    <message>
        <source>&amp;Bible</source>
        <translation>성경(&amp;B)</translation>
    </message>
    <message>
        <source>Protestant (66 books)</source>
        <translation>개신교 (66권)</translation>
    </message>
    <message>
        <source>Protestant, Luther&apos;s order (66 books)</source>
        <translation>개신교, 루터 순서 (66권)</translation>
    </message>
    <message>
        <source>Catholic (73 books)</source>
        <translation>가톨릭 (73권)</translation>
    </message>
    <message>
        <source>Orthodox (76 books)</source>
        <translation>정교회 (76권)</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>A game is being played. Change the Bible and reset the board?</source>
        <translation>게임이 진행 중이에요. 성경을 바꾸고 게임판을 처음으로 되돌릴까요?</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Game time</source>
        <translation>게임 시간</translation>
    </message>
    <message>
        <source>Place %1</source>
        <extracomment>A book button whose caption is hidden, named by its place on the board.</extracomment>
        <translation>%1번 자리</translation>
    </message>
</context>
<context>
    <name>BookFile</name>
    <message>
        <source>Reading a book text</source>
        <translation>책 본문 읽기</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>파일이 없어요.</translation>
    </message>
    <message>
        <source>The file cannot be read: it is a folder.</source>
        <translation>파일을 읽을 수 없어요: 파일이 아니라 폴더예요.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>파일을 읽을 수 없어요: %1</translation>
    </message>
    <message>
        <source>The file cannot be read: it is not a regular file.</source>
        <translation>파일을 읽을 수 없어요: 일반 파일이 아니에요.</translation>
    </message>
    <message>
        <source>The text is damaged: it is larger than %1 KB.</source>
        <extracomment>%1 is the largest size of a book text, in kilobytes.</extracomment>
        <translation>텍스트가 손상됐어요: 크기가 %1KB를 넘어요.</translation>
    </message>
</context>
<context>
    <name>BookLink</name>
    <message>
        <source>Opens the text of %1</source>
        <translation>%1 본문을 열어요</translation>
    </message>
</context>
<context>
    <name>Calls</name>
    <message>
        <source>Where Is It?</source>
        <translation>어디 있을까?</translation>
    </message>
    <message>
        <source>Before and After</source>
        <translation>앞뒤 책</translation>
    </message>
    <message>
        <source>Next Book</source>
        <translation>다음 책</translation>
    </message>
</context>
<context>
    <name>CallsMenu</name>
    <message>
        <source>&amp;Calls</source>
        <translation>문제(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Where Is It?</source>
        <translation>어디 있을까?(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Before and After</source>
        <translation>앞뒤 책(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next Book</source>
        <translation>다음 책(&amp;N)</translation>
    </message>
    <message>
        <source>Next Book&apos;s T&amp;ime</source>
        <translation>다음 책 제한 시간(&amp;I)</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A choice of the time Next Book gives each call.</extracomment>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message>
        <source>Take &amp;Turns...</source>
        <translation>돌아가며 하기(&amp;T)...</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>A game is being played. Start the calls and reset the board?</source>
        <translation>게임이 진행 중이에요. 문제를 시작하고 게임판을 처음으로 되돌릴까요?</translation>
    </message>
    <message>
        <source>Taking turns needs two players or more. Add them under Learn &gt; Player &gt; New Player.</source>
        <translation>돌아가며 하려면 플레이어가 두 명 이상 있어야 해요. 배우기 &gt; 플레이어 &gt; 새 플레이어에서 추가하세요.</translation>
    </message>
    <message>
        <source>Best &amp;Rounds...</source>
        <translation>최고 라운드(&amp;R)...</translation>
    </message>
</context>
<context>
    <name>CallsPlay</name>
    <message>
        <source>Where is %1?</source>
        <extracomment>A call of Where Is It?: the player clicks the place of the book.</extracomment>
        <translation>%1은(는) 어디 있을까요?</translation>
    </message>
    <message>
        <source>Before and after %1</source>
        <extracomment>A call of Before and After: the player clicks the book before it, then the book after it.</extracomment>
        <translation>%1의 앞과 뒤는?</translation>
    </message>
    <message>
        <source>What comes after %1?</source>
        <extracomment>A call of Next Book: the player clicks the book that follows it.</extracomment>
        <translation>%1 다음에는 무엇이 올까요?</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Under the clock while several players take turns: %1 is the player&apos;s name.</extracomment>
        <translation>%1 차례</translation>
    </message>
    <message>
        <source>Quillery: %1&apos;s turn</source>
        <extracomment>The window&apos;s title while several players take turns: %1 is the player&apos;s name.</extracomment>
        <translation>Quillery: %1 차례</translation>
    </message>
</context>
<context>
    <name>CallsTable</name>
    <message>
        <source>Call</source>
        <translation>문제</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>답</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>right</source>
        <translation>맞음</translation>
    </message>
    <message>
        <source>too late</source>
        <translation>시간 초과</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>틀림</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>The score of a round of calls: %1 calls right of %2.</extracomment>
        <translation>%2문제 중 %1개 맞음</translation>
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
        <translation>서버와의 연결이 끊겼어요.</translation>
    </message>
    <message>
        <source>a name is blank</source>
        <translation>이름이 비어 있어요</translation>
    </message>
    <message numerus="yes">
        <source>a name is longer than %n characters</source>
        <translation>
            <numerusform>이름이 %n자보다 길어요</numerusform>
        </translation>
    </message>
    <message>
        <source>a name holds a control or format character</source>
        <translation>이름에 제어 문자나 서식 문자가 들어 있어요</translation>
    </message>
    <message>
        <source>a name holds markup (&lt;, &gt; or &amp;)</source>
        <translation>이름에 마크업(&lt;, &gt;, &amp;)이 들어 있어요</translation>
    </message>
    <message>
        <source>The pupils&apos; file must begin with the line &quot;name&quot;.</source>
        <translation>학생 파일은 &quot;name&quot; 줄로 시작해야 해요.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is there twice</source>
        <translation>&quot;%1&quot; 이름이 두 번 들어 있어요</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1번째 줄: %2</translation>
    </message>
    <message>
        <source>No pupil was added, because of these lines of the pupils&apos; file:</source>
        <translation>학생 파일의 다음 줄 때문에 아무 학생도 추가하지 않았어요:</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is missing.</source>
        <translation>학급 표가 손상됐어요: 버전이 없어요.</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is not one number.</source>
        <translation>학급 표가 손상됐어요: 버전이 숫자 하나가 아니에요.</translation>
    </message>
    <message>
        <source>The class tables have version %1, made by a later build of Quillery; this one knows version %2.</source>
        <translation>학급 표는 더 새로운 Quillery가 만든 버전 %1이에요. 이 Quillery는 버전 %2까지 알아요.</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is %1.</source>
        <translation>학급 표가 손상됐어요: 버전이 %1이에요.</translation>
    </message>
    <message>
        <source>The class tables are damaged: a role of a class is named &quot;%1&quot;.</source>
        <translation>학급 표가 손상됐어요: 어떤 학급의 역할 이름이 &quot;%1&quot;이에요.</translation>
    </message>
    <message>
        <source>The class tables are damaged: a code is not one that Quillery makes.</source>
        <translation>학급 표가 손상됐어요: Quillery가 만들지 않은 코드가 있어요.</translation>
    </message>
    <message>
        <source>The class&apos;s name is refused: %1.</source>
        <translation>학급 이름을 쓸 수 없어요: %1.</translation>
    </message>
    <message>
        <source>This connection belongs to no class.</source>
        <translation>이 연결은 어느 학급에도 속하지 않아요.</translation>
    </message>
    <message>
        <source>its clicks are not a game&apos;s.</source>
        <translation>클릭 기록이 게임의 것이 아닙니다.</translation>
    </message>
    <message>
        <source>its books are not of its Bible.</source>
        <translation>책들이 그 게임의 성경에 없는 책입니다.</translation>
    </message>
    <message>
        <source>The class database is damaged: the game finished at %1: %2</source>
        <extracomment>%1 is a pupil&apos;s game&apos;s finish, %2 what is wrong with it.</extracomment>
        <translation>학급 데이터베이스가 손상되었습니다. %1에 끝난 게임: %2</translation>
    </message>
    <message>
        <source>Reading a pupil&apos;s games</source>
        <translation>학생의 게임 읽기</translation>
    </message>
    <message>
        <source>The pupil has no game %1.</source>
        <translation>이 학생에게는 게임 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The class database was made by an earlier build of Quillery: the teacher brings it up to date by running quillery --create-class again.</source>
        <translation>학급 데이터베이스는 이전 버전의 Quillery로 만들어졌습니다. 선생님이 quillery --create-class를 다시 실행하면 최신 상태가 됩니다.</translation>
    </message>
    <message>
        <source>The class database is damaged: its version cannot be read (%1).</source>
        <translation>학급 데이터베이스가 손상되었습니다. 버전을 읽을 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>The class database is damaged: its version is not one number.</source>
        <translation>학급 데이터베이스가 손상되었습니다. 버전이 하나의 숫자가 아닙니다.</translation>
    </message>
    <message>
        <source>The class database has version %1, made by a later build of Quillery; this one knows version %2. Install the later build on this computer.</source>
        <translation>학급 데이터베이스의 버전은 %1로, 더 새로운 Quillery가 만든 것입니다. 이 Quillery는 버전 %2까지 압니다. 이 컴퓨터에 새 버전을 설치하세요.</translation>
    </message>
    <message>
        <source>The class database is damaged: the table %1 is missing.</source>
        <extracomment>%1 is a table of the class database, as quillery.games.</extracomment>
        <translation>학급 데이터베이스가 손상되었습니다. %1 테이블이 없습니다.</translation>
    </message>
    <message>
        <source>The class database is damaged: the table %1 lacks columns that Quillery needs.</source>
        <translation>학급 데이터베이스가 손상되었습니다. %1 테이블에 Quillery에 필요한 열이 없습니다.</translation>
    </message>
</context>
<context>
    <name>ClassMenu</name>
    <message>
        <source>&amp;Join a Class...</source>
        <translation>학급 참여(&amp;J)...</translation>
    </message>
    <message>
        <source>&amp;Leave Class</source>
        <translation>학급 나가기(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Class %1: %2</source>
        <extracomment>The class item of a pupil: the class&apos;s name and the pupil&apos;s.</extracomment>
        <translation>학급 %1: %2(&amp;C)</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Class %1: %n game(s) waiting to be sent</source>
        <translation>
            <numerusform>학급 %1: 보낼 게임 %n개가 기다리고 있어요(&amp;C)</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave the class %1? Your games stay on this computer.</source>
        <translation>%1 학급에서 나갈까요? 게임 기록은 이 컴퓨터에 남아요.</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) not yet sent will not reach the class.</source>
        <translation>
            <numerusform>아직 보내지 않은 게임 %n개는 학급에 전해지지 않아요.</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave Class</source>
        <translation>학급 나가기</translation>
    </message>
    <message>
        <source>Class Pro&amp;gress...</source>
        <translation>학급 진도(&amp;G)...</translation>
    </message>
    <message>
        <source>Not sent yet: %1</source>
        <extracomment>The class item&apos;s tool tip while games wait: %1 what the last try to send them met.</extracomment>
        <translation>아직 보내지 못함: %1</translation>
    </message>
</context>
<context>
    <name>ClassProgress</name>
    <message>
        <source>Reading the class</source>
        <translation>학급 읽기</translation>
    </message>
    <message>
        <source>Class Progress</source>
        <translation>학급 진도</translation>
    </message>
    <message>
        <source>%1 failed on %2: %3</source>
        <translation>%2에서 %1에 실패했어요: %3</translation>
    </message>
    <message>
        <source>Password of %1:</source>
        <translation>%1의 비밀번호:</translation>
    </message>
    <message>
        <source>The class database&apos;s connection of your teacher&apos;s account (host=... dbname=... user=...):</source>
        <translation>교사 계정으로 학급 데이터베이스에 연결하는 정보 (host=... dbname=... user=...):</translation>
    </message>
    <message>
        <source>That is not a connection Quillery reads: give host=... dbname=... user=...</source>
        <translation>Quillery가 읽을 수 없는 연결 정보예요: host=... dbname=... user=... 형식으로 적어 주세요.</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>학급</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>학생</translation>
    </message>
    <message>
        <source>Games this week</source>
        <translation>이번 주 게임</translation>
    </message>
    <message>
        <source>Drills this week</source>
        <translation>이번 주 연습</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>연습</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>최고 기록</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>가장 많이 틀린 책</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>마지막으로 한 날</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>내보내기...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>class.csv</source>
        <translation>학급.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>%1 파일을 쓸 수 없어요: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The name of a pupil in a window&apos;s title: the class and the pupil.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reading the class from %1...</source>
        <translation>%1에서 학급을 읽는 중...</translation>
    </message>
    <message>
        <source>Flawless game</source>
        <translation>실수 없는 게임</translation>
    </message>
    <message>
        <source>The chance of a game with no wrong click today, as the pupil&apos;s Progress shows it</source>
        <translation>학생의 진도 창에 나오는, 오늘 틀린 클릭 없이 게임을 마칠 확률</translation>
    </message>
    <message>
        <source>Reading the pupils&apos; games...</source>
        <translation>학생들의 게임을 읽는 중...</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>진도(&amp;P)...</translation>
    </message>
    <message>
        <source>Review &amp;History...</source>
        <translation>게임 기록 돌아보기(&amp;H)...</translation>
    </message>
    <message>
        <source>Reading the pupils&apos; games</source>
        <translation>학생들의 게임 읽기</translation>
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
            <numerusform>%2 대신 %1 (%n번)</numerusform>
        </translation>
    </message>
    <message>
        <source>The class has made no wrong click yet.</source>
        <translation>이 학급은 아직 틀린 클릭이 없습니다.</translation>
    </message>
    <message>
        <source>The class&apos;s most common mix-ups: %1</source>
        <translation>학급에서 가장 흔한 혼동: %1</translation>
    </message>
    <message>
        <source>Reading the games of %1...</source>
        <translation>%1의 게임을 읽는 중...</translation>
    </message>
    <message>
        <source>Reading a pupil&apos;s games</source>
        <translation>학생의 게임 읽기</translation>
    </message>
    <message>
        <source>Review History: %1</source>
        <translation>게임 기록 돌아보기: %1</translation>
    </message>
</context>
<context>
    <name>ClassRead</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Class database</source>
        <translation>학급 데이터베이스</translation>
    </message>
</context>
<context>
    <name>ClassSender</name>
    <message>
        <source>The class&apos;s address is not one Quillery reads.</source>
        <translation>Quillery가 읽을 수 없는 학급 주소예요.</translation>
    </message>
    <message>
        <source>Sending games to the class</source>
        <translation>학급으로 게임 보내기</translation>
    </message>
    <message numerus="yes">
        <source>The class database refused %n game(s), which stay on this computer: %1</source>
        <extracomment>%1 is what the class database said of the last game it refused.</extracomment>
        <translation>
            <numerusform>학급 데이터베이스가 게임 %n개를 받지 않았습니다. 이 게임은 이 컴퓨터에 남아 있습니다: %1</numerusform>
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
        <translation>최고 기록을 모두 지울까요?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Learn the order of the books of the Bible.</source>
        <translation>성경 책의 순서를 익혀요.</translation>
    </message>
    <message>
        <source>Make or upgrade a class in a class database, without a window.</source>
        <translation>창을 열지 않고 학급 데이터베이스에 학급을 만들거나 업그레이드해요.</translation>
    </message>
    <message>
        <source>The class database&apos;s libpq connection string.</source>
        <translation>학급 데이터베이스의 libpq 연결 문자열.</translation>
    </message>
    <message>
        <source>The class&apos;s name.</source>
        <translation>학급 이름.</translation>
    </message>
    <message>
        <source>A CSV file of pupils&apos; names under the header line &quot;name&quot;.</source>
        <translation>머리글 줄 &quot;name&quot; 아래에 학생 이름을 적은 CSV 파일.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Quillery developers.
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY.
</source>
        <extracomment>The licence line below the version of --version.</extracomment>
        <translation>Copyright 2026 Quillery 개발자들.
라이선스 GPL-3.0-or-later: GNU GPL 버전 3 또는 그 이후 버전 &lt;https://gnu.org/licenses/gpl.html&gt;.
이 프로그램은 자유 소프트웨어예요. 고치고 다시 배포해도 돼요. 어떤 보증도 없어요.
</translation>
    </message>
    <message>
        <source>--create-class needs --database and --name.</source>
        <translation>--create-class에는 --database와 --name이 필요해요.</translation>
    </message>
</context>
<context>
    <name>CreateClass</name>
    <message>
        <source>The database connection is not one Quillery reads: give host=... dbname=... and, if needed, port=... user=... sslmode=...</source>
        <translation>Quillery가 읽을 수 없는 데이터베이스 연결이에요: host=... dbname=... 그리고 필요하면 port=... user=... sslmode=...를 적어 주세요.</translation>
    </message>
    <message>
        <source>The pupils&apos; file %1 cannot be read: %2</source>
        <translation>학생 파일 %1을 읽을 수 없어요: %2</translation>
    </message>
    <message>
        <source>Making the class</source>
        <translation>학급 만들기</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>학생 %n명을 추가했어요.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 failed on %2: %3</source>
        <translation>%2에서 %1에 실패했어요: %3</translation>
    </message>
</context>
<context>
    <name>Dao</name>
    <message>
        <source>Opening the score file</source>
        <translation>점수 파일 열기</translation>
    </message>
    <message>
        <source>Opening the score table</source>
        <translation>점수 표 열기</translation>
    </message>
    <message>
        <source>Reading the score table</source>
        <translation>점수 표 읽기</translation>
    </message>
    <message>
        <source>Storing a score</source>
        <translation>점수 저장하기</translation>
    </message>
    <message>
        <source>Deleting a score</source>
        <translation>점수 지우기</translation>
    </message>
    <message>
        <source>The score file is damaged: it holds the %1 %2, which the program never makes.</source>
        <translation>점수 파일이 손상됐어요: 이 프로그램은 만들지 않는 %1 유형의 항목(%2)이 들어 있어요.</translation>
    </message>
    <message>
        <source>The score file is damaged: its schema entry %1 is not a table or an index.</source>
        <translation>점수 파일이 손상됐어요: 스키마의 %1 항목은 표도 인덱스도 아니에요.</translation>
    </message>
    <message>
        <source>Qt SQL has no SQLite driver (QSQLITE).</source>
        <translation>Qt SQL에 SQLite 드라이버(QSQLITE)가 없어요.</translation>
    </message>
    <message>
        <source>The SQLite driver gives no connection handle.</source>
        <translation>SQLite 드라이버가 연결 핸들을 주지 않아요.</translation>
    </message>
    <message>
        <source>The score file is read-only.</source>
        <translation>점수 파일이 읽기 전용이에요.</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>열려 있는 데이터베이스가 없어요.</translation>
    </message>
    <message>
        <source>Record set type %1 is not supported.</source>
        <translation>%1 유형의 레코드셋은 지원하지 않아요.</translation>
    </message>
    <message>
        <source>Not a query of all fields of one table: %1</source>
        <translation>한 표의 모든 필드를 가져오는 쿼리가 아니에요: %1</translation>
    </message>
    <message>
        <source>The table has no field %1.</source>
        <translation>표에 %1 필드가 없어요.</translation>
    </message>
    <message>
        <source>The field %1 of the new row holds no value.</source>
        <translation>새 행의 %1 필드에 값이 없어요.</translation>
    </message>
    <message>
        <source>There is no current row to read the field %1 from.</source>
        <translation>%1 필드를 읽을 현재 행이 없어요.</translation>
    </message>
    <message>
        <source>The field %1 of the current row holds no value (NULL).</source>
        <translation>현재 행의 %1 필드에 값이 없어요(NULL).</translation>
    </message>
    <message>
        <source>The field %1 was set without a new row being begun.</source>
        <translation>새 행을 시작하지 않았는데 %1 필드가 설정됐어요.</translation>
    </message>
    <message>
        <source>No new row was begun.</source>
        <translation>새 행을 시작하지 않았어요.</translation>
    </message>
    <message>
        <source>There is no current row to delete.</source>
        <translation>지울 현재 행이 없어요.</translation>
    </message>
    <message>
        <source>The table has no field %1 to find the row by.</source>
        <translation>표에 행을 찾을 때 쓸 %1 필드가 없어요.</translation>
    </message>
    <message>
        <source>The row with %1 %2 could not be deleted: it is still in the table.</source>
        <translation>%1 값이 %2인 행을 지우지 못했어요: 아직 표에 남아 있어요.</translation>
    </message>
    <message>
        <source>The score file is damaged: %1</source>
        <translation>점수 파일이 손상됐어요: %1</translation>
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
        <translation>오늘은 복습할 것이 없습니다. 다음 단계는 내일 복습할 차례입니다. 전체 게임을 하면 모든 단계를 잊지 않습니다.</translation>
    </message>
    <message>
        <source>Nothing is due today; the next step falls due on %1. A whole game keeps every step fresh.</source>
        <translation>오늘은 복습할 것이 없습니다. 다음 단계는 %1에 복습할 차례입니다. 전체 게임을 하면 모든 단계를 잊지 않습니다.</translation>
    </message>
</context>
<context>
    <name>Fatal</name>
    <message>
        <source>%1 failed.

File: %2
%3</source>
        <extracomment>%1 is what failed (&quot;Reading a book text&quot;), %2 the file&apos;s path, %3 why it failed.</extracomment>
        <translation>%1에 실패했어요.

파일: %2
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
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>시작(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>초기화(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>끝내기(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>기록(&amp;S)</translation>
    </message>
    <message>
        <source>Show HighScores</source>
        <translation>최고 기록 보기</translation>
    </message>
    <message>
        <source>Clear Scoreboard</source>
        <translation>최고 기록 지우기</translation>
    </message>
    <message>
        <source>Show Book Info</source>
        <translation>책 정보 보기</translation>
    </message>
    <message>
        <source>Show Wrong Clicks</source>
        <translation>잘못 누른 책 표시</translation>
    </message>
    <message>
        <source>&amp;Learn</source>
        <translation>배우기(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Review Last Game</source>
        <translation>지난 게임 돌아보기(&amp;R)</translation>
    </message>
    <message>
        <source>Review &amp;History...</source>
        <translation>게임 기록 돌아보기(&amp;H)...</translation>
    </message>
    <message>
        <source>Practise &amp;Section</source>
        <translation>분류별 연습(&amp;S)</translation>
    </message>
    <message>
        <source>Practise My &amp;Weak Spots</source>
        <translation>내 약점 연습(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>진도(&amp;P)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>게임 방법(&amp;H)</translation>
    </message>
    <message>
        <source>Quillery: practising %1</source>
        <translation>Quillery: %1 연습 중</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>All Pla&amp;yers...</source>
        <translation>모든 플레이어(&amp;Y)...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>A game is being played. Start the practice and reset the board?</source>
        <translation>게임이 진행 중이에요. 연습을 시작하고 게임판을 처음으로 되돌릴까요?</translation>
    </message>
    <message>
        <source>S&amp;peak</source>
        <translation>말하기(&amp;P)</translation>
    </message>
    <message>
        <source>Soun&amp;ds</source>
        <translation>소리(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>고대비(&amp;H)</translation>
    </message>
    <message>
        <source>Practise What Is &amp;Due</source>
        <translation>복습할 차례 연습(&amp;D)</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Good score!</source>
        <translation>좋은 기록이에요!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>이름을 입력하세요:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Scroll up</source>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>아래로 스크롤</translation>
    </message>
</context>
<context>
    <name>GameFigures</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A part of the Bible, from its first book to its last.</extracomment>
        <translation>%1부터 %2까지</translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2: %2 comes %n book(s) later.</source>
        <extracomment>%1 is the book that was due, %2 the book clicked instead; %n counts the books between them.</extracomment>
        <translation>
            <numerusform>%1 차례였는데 %2 책을 눌렀어요. %2 책은 %n권 뒤에 있어요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2: %2 comes %n book(s) earlier.</source>
        <translation>
            <numerusform>%1 차례였는데 %2 책을 눌렀어요. %2 책은 %n권 앞에 있어요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2 %3 times: %2 comes %n book(s) later.</source>
        <extracomment>%1 is the book that was due, %2 the book clicked instead, %3 how often; %n counts the books between them.</extracomment>
        <translation>
            <numerusform>%1 차례였는데 %2 책을 %3번 눌렀어요. %2 책은 %n권 뒤에 있어요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2 %3 times: %2 comes %n book(s) earlier.</source>
        <translation>
            <numerusform>%1 차례였는데 %2 책을 %3번 눌렀어요. %2 책은 %n권 앞에 있어요.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The step to the first book of a game, which starts at the Start key rather than at a book.</extracomment>
        <translation>시작</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <extracomment>A step of a game: from one book to the next, and the seconds it took.</extracomment>
        <translation>%1에서 %2까지: %3</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1분 %2초</translation>
    </message>
    <message>
        <source>Your best time so far</source>
        <translation>지금까지 가장 좋은 기록이에요</translation>
    </message>
    <message>
        <source>Level with your best (%1)</source>
        <translation>최고 기록(%1)과 같아요</translation>
    </message>
    <message>
        <source>%1 slower than your best (%2)</source>
        <translation>최고 기록(%2)보다 %1 느려요</translation>
    </message>
    <message numerus="yes">
        <source>%1; level with your usual time (%2), the middle of your last %n games.</source>
        <extracomment>%1 compares with the best time; then how the time compares with the middle of the last %n games (%2 is that time).</extracomment>
        <translation>
            <numerusform>%1. 평소 기록(%2)과 같아요. 평소 기록은 최근 %n번 게임의 가운데 기록이에요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 slower than your usual time (%3), the middle of your last %n games.</source>
        <extracomment>%1 compares with the best time, %2 is how much slower than the usual time %3; %n counts the games.</extracomment>
        <translation>
            <numerusform>%1. 평소 기록(%3)보다 %2 느려요. 평소 기록은 최근 %n번 게임의 가운데 기록이에요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 faster than your usual time (%3), the middle of your last %n games.</source>
        <translation>
            <numerusform>%1. 평소 기록(%3)보다 %2 빨라요. 평소 기록은 최근 %n번 게임의 가운데 기록이에요.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game has no clicks.</source>
        <translation>게임에 누른 기록이 없어요.</translation>
    </message>
    <message>
        <source>Click %1 of the game lies before the click ahead of it (%2 s).</source>
        <translation>게임의 %1번째 누른 기록이 바로 앞의 누른 기록보다 이른 시간이에요(%2초).</translation>
    </message>
    <message>
        <source>Click %1 of the game was due %2 where the game had no book due.</source>
        <translation>게임의 %1번째 누른 기록에는 %2 차례였다고 되어 있지만, 게임에서는 차례인 책이 없었어요.</translation>
    </message>
    <message>
        <source>Click %1 of the game was due %2 where the game had %3 due.</source>
        <translation>게임의 %1번째 누른 기록에는 %2 차례였다고 되어 있지만, 게임에서는 %3 차례였어요.</translation>
    </message>
    <message>
        <source>The game ends with %1 books of %2 found.</source>
        <translation>책 %2권 중 %1권을 찾은 채로 게임이 끝나요.</translation>
    </message>
    <message>
        <source>Click %1 of the game names a book outside 0 to %4 (due %2, clicked %3).</source>
        <extracomment>%4 is the last book&apos;s number, 65 of the 66 books.</extracomment>
        <translation>게임의 %1번째 누른 기록에 0부터 %4까지의 범위를 벗어난 책이 있어요(차례였던 책: %2, 누른 책: %3).</translation>
    </message>
    <message>
        <source>Your best time so far.</source>
        <translation>지금까지 가장 좋은 기록이에요.</translation>
    </message>
    <message>
        <source>Level with your best (%1).</source>
        <translation>최고 기록(%1)과 같아요.</translation>
    </message>
    <message>
        <source>%1 slower than your best (%2).</source>
        <translation>최고 기록(%2)보다 %1 느려요.</translation>
    </message>
    <message>
        <source>Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. No wrong clicks.</source>
        <extracomment>%1 counts the books, %2 is the slowest section and %3 its time.</extracomment>
        <translation>책 %1권을 하나하나 찾는 데 걸린 시간(초)을 분류별 색으로 보여 줘요. 가장 느린 분류: %2, %3. 잘못 누른 적이 없어요.</translation>
    </message>
    <message>
        <source>Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. Most wrong clicks: %4, %5.</source>
        <extracomment>%1 counts the books, %2 is the slowest section and %3 its time, %4 the section with the most wrong clicks and %5 their count.</extracomment>
        <translation>책 %1권을 하나하나 찾는 데 걸린 시간(초)을 분류별 색으로 보여 줘요. 가장 느린 분류: %2, %3. 가장 많이 잘못 누른 분류: %4, %5번.</translation>
    </message>
</context>
<context>
    <name>GamePause</name>
    <message>
        <source>Res&amp;ume</source>
        <translation>계속하기(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>일시 정지(&amp;P)</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>High Scores</source>
        <extracomment>The window&apos;s title after a finished game; %1 is its time, as the clock shows it.</extracomment>
        <translation>최고 기록</translation>
    </message>
    <message>
        <source>You completed the game in %1</source>
        <translation>%1 만에 게임을 마쳤어요</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <translation>%1위: %2, %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The title of the high scores of an order other than the Protestant 66, such as &quot;High Scores (Catholic)&quot;, short enough for its title bar.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Catholic</source>
        <translation>가톨릭</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>정교회</translation>
    </message>
    <message>
        <source>Luther</source>
        <translation>루터</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The form of a date (QLocale::toString pattern): German &quot;d. MMMM yyyy&quot;, Korean &quot;yyyy년 M월 d일&quot;.</extracomment>
        <translation>yyyy년 M월 d일</translation>
    </message>
    <message>
        <source>Storing a finished game</source>
        <translation>마친 게임 저장하기</translation>
    </message>
    <message>
        <source>Reading the game history</source>
        <translation>게임 기록 읽기</translation>
    </message>
    <message>
        <source>The table %1 has the columns (%2) where (%3) belong.</source>
        <translation>%1 표의 열이 잘못됐어요. 지금 열: (%2), 있어야 할 열: (%3).</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>%1 표가 없어요.</translation>
    </message>
    <message>
        <source>The column %1 of the table %2 is of type %3 where %4 belongs.</source>
        <translation>%2 표의 %1 열이 %3 유형인데, %4 유형이어야 해요.</translation>
    </message>
    <message>
        <source>The table %1 is not STRICT.</source>
        <translation>%1 표가 STRICT 표가 아니에요.</translation>
    </message>
    <message>
        <source>The column id of the table games is not its key.</source>
        <translation>games 표의 id 열이 이 표의 키가 아니에요.</translation>
    </message>
    <message>
        <source>The history has the version %1, which no build writes.</source>
        <translation>게임 기록의 버전이 %1인데, 이 버전으로 기록하는 프로그램은 없어요.</translation>
    </message>
    <message>
        <source>A game has the key %1, which is no positive number.</source>
        <translation>어떤 게임의 키가 %1인데, 양수가 아니에요.</translation>
    </message>
    <message>
        <source>Game %1 is of kind %2, which this program does not know.</source>
        <translation>%1번 게임의 종류가 %2인데, 이 프로그램이 모르는 종류예요.</translation>
    </message>
    <message>
        <source>Game %1 is a whole game of books %2 to %3.</source>
        <translation>%1번 게임은 책 %2부터 %3까지의 전체 게임이에요.</translation>
    </message>
    <message>
        <source>Game %1 is not stored.</source>
        <translation>%1번 게임이 저장되어 있지 않아요.</translation>
    </message>
    <message>
        <source>Game %1 is damaged. %2</source>
        <translation>%1번 게임이 손상됐어요. %2</translation>
    </message>
    <message>
        <source>Game %1 counts %2 wrong clicks, its clicks hold %3.</source>
        <translation>%1번 게임에는 잘못 누른 횟수가 %2번으로 되어 있지만, 누른 기록에는 %3번이 있어요.</translation>
    </message>
    <message>
        <source>Game %1 lasts %2 s, but its last click came at %3 s.</source>
        <translation>%1번 게임의 시간은 %2초인데, 마지막으로 누른 때는 %3초예요.</translation>
    </message>
    <message>
        <source>The clicks of game %1 belong to no stored game.</source>
        <translation>%1번 게임의 누른 기록이 저장된 어떤 게임에도 속하지 않아요.</translation>
    </message>
    <message>
        <source>Game %1 holds %2 s for %3, which its clicks do not make.</source>
        <translation>%1번 게임에는 %3에 %2초가 걸렸다고 되어 있지만, 누른 기록으로는 그렇게 나오지 않아요.</translation>
    </message>
    <message>
        <source>The games table is damaged: the index of its books misses game %1.</source>
        <translation>games 표가 손상됐어요: 책 인덱스에 %1번 게임이 빠져 있어요.</translation>
    </message>
    <message>
        <source>The games table is damaged: game %1 comes after game %2 in a list that falls.</source>
        <translation>games 표가 손상됐어요: 내림차순 목록에서 %1번 게임이 %2번 게임 뒤에 와요.</translation>
    </message>
    <message>
        <source>The file holds no game history.</source>
        <translation>파일에 게임 기록이 없어요.</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>플레이어 읽기</translation>
    </message>
    <message>
        <source>Changing the players</source>
        <translation>플레이어 바꾸기</translation>
    </message>
    <message>
        <source>The games table is damaged: game %1 is in its index but not in the table.</source>
        <translation>games 표가 손상됐어요: %1번 게임이 인덱스에는 있지만 표에는 없어요.</translation>
    </message>
    <message>
        <source>The players table is damaged: a player has the key %1 and the name &quot;%2&quot;.</source>
        <translation>players 표가 손상됐어요: 키가 %1이고 이름이 &quot;%2&quot;인 플레이어가 있어요.</translation>
    </message>
    <message>
        <source>The players table is damaged: it holds no player.</source>
        <translation>players 표가 손상됐어요: 플레이어가 한 명도 없어요.</translation>
    </message>
    <message>
        <source>Player %1 is not in the file.</source>
        <translation>%1 플레이어가 파일에 없어요.</translation>
    </message>
    <message>
        <source>Game %1 plays books %2 to %3, which is no range of 0 to %4.</source>
        <extracomment>%4 is the last book&apos;s number of the game&apos;s Bible, 65 of the 66 books.</extracomment>
        <translation>%1번 게임의 책 범위가 %2부터 %3까지인데, 0부터 %4 안의 범위가 아니에요.</translation>
    </message>
    <message>
        <source>Upgrading the game history</source>
        <translation>게임 기록 업그레이드하기</translation>
    </message>
    <message>
        <source>The table %1 is damaged: a row refers to one that is not stored.</source>
        <translation>%1 표가 손상됐어요: 저장되지 않은 줄을 가리키는 줄이 있어요.</translation>
    </message>
    <message>
        <source>The schedule is damaged: section %1 is in box %2, practised on &quot;%3&quot;.</source>
        <extracomment>%1 is a section&apos;s number, %2 its box, %3 the day it was practised, as stored.</extracomment>
        <translation>일정이 손상되었습니다: 분류 %1이(가) %2번 상자에 있고, 연습한 날은 &quot;%3&quot;입니다.</translation>
    </message>
    <message>
        <source>Game %1 has a section time of %2, which no game has.</source>
        <translation>%1번 게임의 분류 시간이 %2인데, 그런 게임은 있을 수 없어요.</translation>
    </message>
    <message>
        <source>Game %1 has a best time of %2, which no game has.</source>
        <translation>%1번 게임의 최고 기록이 %2인데, 그런 게임은 있을 수 없어요.</translation>
    </message>
    <message>
        <source>A row names a player or game that is not stored.</source>
        <translation>저장되지 않은 플레이어나 게임을 가리키는 줄이 있어요.</translation>
    </message>
    <message>
        <source>The table %1 is damaged: %2</source>
        <extracomment>%1 is a table of the score file, %2 what is wrong with it.</extracomment>
        <translation>%1 표가 손상되었어요: %2</translation>
    </message>
    <message>
        <source>Game %1 has the finish %2, which no game has.</source>
        <translation>%1번 게임이 끝난 때가 %2인데, 그런 게임은 있을 수 없어요.</translation>
    </message>
    <message>
        <source>Game %1 has a time of %2, which no game has.</source>
        <translation>%1번 게임의 시간이 %2인데, 그런 게임은 있을 수 없어요.</translation>
    </message>
    <message>
        <source>Game %1 has a count of wrong clicks of %2, which no game has.</source>
        <translation>%1번 게임의 잘못 누른 횟수가 %2인데, 그런 게임은 있을 수 없어요.</translation>
    </message>
    <message>
        <source>Game %1 has a click at %2, which no game has.</source>
        <translation>%1번 게임에 %2초에 누른 기록이 있는데, 그런 게임은 있을 수 없어요.</translation>
    </message>
    <message>
        <source>Game %1 has a click on book %2, which no game has.</source>
        <translation>%1번 게임에 %2번 책을 누른 기록이 있는데, 그런 게임은 있을 수 없어요.</translation>
    </message>
    <message>
        <source>The memory of step %1 is stored, which the Bible does not have.</source>
        <translation>이 성경에 없는 단계 %1의 기억이 저장되어 있습니다.</translation>
    </message>
    <message>
        <source>The memory of step %1 is damaged.</source>
        <translation>단계 %1의 기억이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Game %1 has a time of section %2, which no Bible has.</source>
        <translation>%1번 게임에 %2번 분류의 시간이 있는데, 그런 분류는 어느 성경에도 없어요.</translation>
    </message>
    <message>
        <source>The section times are damaged: the index of their seconds misses game %1.</source>
        <translation>분류 시간이 손상됐어요: 초 인덱스에 %1번 게임이 빠져 있어요.</translation>
    </message>
    <message>
        <source>Storing a round of calls</source>
        <translation>문제 라운드 저장하기</translation>
    </message>
    <message>
        <source>Reading the rounds of calls</source>
        <translation>문제 라운드 읽기</translation>
    </message>
    <message>
        <source>A round of calls has the key %1, which is no positive number.</source>
        <translation>문제 라운드의 키가 %1인데, 양수가 아니에요.</translation>
    </message>
    <message>
        <source>Round of calls %1 has the finish %2, which no round has.</source>
        <translation>%1번 문제 라운드의 끝난 시각이 %2인데, 그런 라운드는 있을 수 없어요.</translation>
    </message>
    <message>
        <source>Round of calls %1 is of form %2, which this program does not know.</source>
        <translation>%1번 문제 라운드의 형식이 %2인데, 이 프로그램이 모르는 형식이에요.</translation>
    </message>
    <message>
        <source>Round of calls %1 gives each call %2 seconds, which no round gives.</source>
        <translation>%1번 문제 라운드가 문제마다 %2초를 주는데, 그런 라운드는 있을 수 없어요.</translation>
    </message>
    <message>
        <source>Round of calls %1 follows game %2, which no round follows.</source>
        <translation>%1번 문제 라운드가 %2번 게임 다음으로 되어 있는데, 그럴 수는 없어요.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer numbered %2 out of its order.</source>
        <translation>%1번 문제 라운드에 순서를 벗어난 %2번 답이 있어요.</translation>
    </message>
    <message>
        <source>Round of calls %1 calls book %2, which its Bible does not have.</source>
        <translation>%1번 문제 라운드가 %2번 책을 묻는데, 그 성경에는 없는 책이에요.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer after %2 seconds, which no call lasts.</source>
        <translation>%1번 문제 라운드에 %2초 뒤의 답이 있는데, 그렇게 긴 문제는 없어요.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer marked %2, which no answer is.</source>
        <translation>%1번 문제 라운드에 %2(으)로 표시된 답이 있는데, 그런 답은 있을 수 없어요.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer of %2 wrong clicks, which no answer has.</source>
        <translation>%1번 문제 라운드에 잘못 누른 횟수가 %2인 답이 있는데, 그런 답은 있을 수 없어요.</translation>
    </message>
    <message>
        <source>A round of calls calls book %1, which no round of its form in its Bible can call.</source>
        <translation>문제 라운드가 %1번 책을 묻는데, 그 성경에서 같은 형식의 라운드는 그 책을 물을 수 없어요.</translation>
    </message>
    <message>
        <source>The index of the rounds of calls is damaged: round %1 is listed under another form.</source>
        <translation>문제 라운드 인덱스가 손상됐어요: %1번 라운드가 다른 형식 아래에 있어요.</translation>
    </message>
    <message>
        <source>The file holds no rounds of calls.</source>
        <translation>파일에 문제 라운드가 없어요.</translation>
    </message>
    <message>
        <source>Round of calls %1 is not stored.</source>
        <translation>%1번 문제 라운드가 저장되어 있지 않아요.</translation>
    </message>
    <message>
        <source>The table %1 is damaged: its index %2 disagrees with it.</source>
        <extracomment>%1 is a table of the score file, %2 one of its indexes.</extracomment>
        <translation>%1 표가 손상되었어요: 색인 %2이(가) 표와 맞지 않아요.</translation>
    </message>
    <message>
        <source>The table %1 is not as the version before left it.</source>
        <extracomment>%1 is a table of the score file.</extracomment>
        <translation>%1 표가 이전 버전이 남긴 모양과 달라요.</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>%1, %2</source>
        <extracomment>The date and the time of day a game was finished.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, practice of %2</source>
        <translation>%1, %2 연습</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>마친 때</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>걸린 시간</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>잘못 누른 횟수</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>게임 방법</translation>
    </message>
    <message>
        <source>A game</source>
        <translation>게임 한 판</translation>
    </message>
    <message>
        <source>Click the books in the order of the Bible: first %1, then %2, and so on to %3.</source>
        <translation>성경 순서대로 책을 누르세요. 먼저 %1, 그다음 %2, 이렇게 %3까지 누르면 돼요.</translation>
    </message>
    <message>
        <source>Each book you find slides down to its place below the board. A click on a book that is not next does nothing, but the clock runs on, so it costs you time.</source>
        <translation>찾은 책은 게임판 아래 제자리로 미끄러져 내려가요. 다음 차례가 아닌 책을 누르면 아무 일도 일어나지 않지만, 시계는 계속 가니까 시간을 잃게 돼요.</translation>
    </message>
    <message>
        <source>When the last book is found, the clock stops. If your time is one of the 17 best, you write your name into the score table. Scores &gt; Show HighScores shows it.</source>
        <translation>마지막 책을 찾으면 시계가 멈춰요. 내 기록이 가장 좋은 기록 17개 안에 들면 기록표에 이름을 적어요. 기록표는 기록 &gt; 최고 기록 보기에서 볼 수 있어요.</translation>
    </message>
    <message>
        <source>Learning the order</source>
        <translation>순서 익히기</translation>
    </message>
    <message>
        <source>Learn &gt; Practise Section lets you play one part of the Bible, Practise My Weak Spots picks the books you find hardest, and Progress shows your times by date and what to practise today.</source>
        <translation>배우기 &gt; 분류별 연습에서는 성경의 한 부분만 골라서 게임할 수 있어요. 내 약점 연습은 가장 어려워하는 책들을 골라 주고, 진도는 날짜별 기록과 오늘 연습할 것을 보여 줘요.</translation>
    </message>
    <message>
        <source>Seeing the board</source>
        <translation>게임판 보기</translation>
    </message>
    <message numerus="yes">
        <source>Press %1 (Game &gt; Start). The %n books of the Bible are mixed up on the board, and the clock starts.</source>
        <translation>
            <numerusform>%1 키(게임 &gt; 시작)를 누르세요. 성경 %n권이 게임판 위에 뒤섞이고 시계가 가기 시작해요.</numerusform>
        </translation>
    </message>
    <message>
        <source>Learn &gt; Review Last Game (%1) shows how your last game went: which books took you longest and which ones you mixed up. Click a book&apos;s name to read about it.</source>
        <translation>배우기 &gt; 지난 게임 돌아보기(%1)에서는 지난 게임이 어땠는지 보여 줘요. 어떤 책을 찾는 데 가장 오래 걸렸는지, 어떤 책을 헷갈렸는지 알 수 있어요. 책 이름을 누르면 그 책에 대해 읽을 수 있어요.</translation>
    </message>
    <message>
        <source>Options &gt; Zoom In (%1) and Zoom Out (%2) make the board bigger or smaller, Actual Size (%3) brings it back, and Fit Board to Window makes it fill the window.</source>
        <translation>옵션 &gt; 확대(%1)와 축소(%2)로 게임판을 크게 하거나 작게 할 수 있어요. 실제 크기(%3)는 원래 크기로 되돌려 주고, 게임판을 창에 맞추기는 게임판이 창을 꽉 채우게 해 줘요.</translation>
    </message>
    <message>
        <source>Type the first letters of a book&apos;s name to move to it, and press Enter to click it. Options &gt; Speak reads out the next book to find, Sounds plays a sound for each right and wrong book, and High Contrast shows white names on black buttons. The game remembers these options.</source>
        <translation>책 이름의 첫 글자를 입력하면 그 책으로 이동하고, Enter를 누르면 그 책을 누릅니다. 옵션 &gt; 말하기는 다음에 찾을 책을 소리 내어 읽어 주고, 소리는 맞는 책과 틀린 책마다 소리를 내며, 고대비는 검은 단추에 흰 이름을 보여 줍니다. 게임은 이 옵션들을 기억합니다.</translation>
    </message>
    <message>
        <source>Learn &gt; Calls trains where each book stands. Where Is It? names a book and you click its place on a board whose names are hidden; Before and After asks for the books on either side of the one named; Next Book asks for the book that follows. Each call has its own clock, and Take Turns lets several players answer call by call.</source>
        <translation>배우기 &gt; 문제에서는 각 책이 어디 있는지 익혀요. 어디 있을까?는 책 이름을 불러 주고, 이름이 가려진 게임판에서 그 자리를 클릭하면 돼요. 앞뒤 책은 불러 준 책의 앞뒤 책을, 다음 책은 그다음에 오는 책을 물어요. 문제마다 따로 시계가 있고, 돌아가며 하기로 여러 플레이어가 한 문제씩 번갈아 답할 수 있어요.</translation>
    </message>
</context>
<context>
    <name>JoinClassDialog</name>
    <message>
        <source>Join a Class</source>
        <translation>학급 참여</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참여</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>The code is not this class&apos;s code.</source>
        <translation>이 학급의 코드가 아니에요.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection: the class database is not running there.</source>
        <translation>%1 서버가 연결을 거부했어요: 그곳에서 학급 데이터베이스가 실행되고 있지 않아요.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer within %n seconds.</source>
        <translation>
            <numerusform>%1 서버가 %n초 안에 응답하지 않았어요.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server&apos;s name %1 is not known on this network.</source>
        <translation>이 네트워크에서는 %1 서버 이름을 찾을 수 없어요.</translation>
    </message>
    <message>
        <source>The class database on %1 does not know this class.</source>
        <translation>%1의 학급 데이터베이스에 이 학급이 없어요.</translation>
    </message>
    <message>
        <source>The class could not be reached at %1: %2</source>
        <translation>%1에서 학급에 연결할 수 없었어요: %2</translation>
    </message>
    <message>
        <source>The address is not a class&apos;s address: paste the whole line after &quot;Address:&quot; as your teacher gave it.</source>
        <translation>학급 주소가 아니에요: 선생님이 준 &quot;Address:&quot; 뒤의 줄 전체를 붙여 넣어 주세요.</translation>
    </message>
    <message>
        <source>The code is missing: type the code your teacher gave you.</source>
        <translation>코드가 없어요: 선생님이 준 코드를 입력해 주세요.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>%1에 연결하는 중...</translation>
    </message>
    <message>
        <source>Joining the class</source>
        <translation>학급 참여</translation>
    </message>
    <message>
        <source>Class %1: pick your name.</source>
        <translation>%1 학급: 내 이름을 골라요.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>언어(&amp;L)</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>This language does not offer the Bible being played, so the board changes to its Protestant Bible. A game is being played. Change the language and reset the board?</source>
        <translation>이 언어에는 지금 하는 성경이 없어서 게임판이 이 언어의 개신교 성경으로 바뀌어요. 게임이 진행 중이에요. 언어를 바꾸고 게임판을 처음으로 되돌릴까요?</translation>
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
        <translation>약점은 끝까지 마친 게임에서 찾아요. 먼저 게임이나 연습을 하나 끝낸 다음에 약점을 연습해 보세요.</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>Changing the player&apos;s class</source>
        <translation>플레이어의 학급 바꾸기</translation>
    </message>
    <message>
        <source>Keeping a game to send to the class</source>
        <translation>학급에 보낼 게임 보관하기</translation>
    </message>
    <message>
        <source>Reading the games waiting to be sent</source>
        <translation>보낼 게임 읽기</translation>
    </message>
    <message>
        <source>A waiting game&apos;s clicks are damaged.</source>
        <translation>기다리는 게임의 클릭 기록이 손상됐어요.</translation>
    </message>
    <message>
        <source>A waiting game is damaged.</source>
        <translation>기다리는 게임이 손상됐어요.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Loading a picture</source>
        <translation>그림 불러오기</translation>
    </message>
    <message>
        <source>The picture file is cut short.</source>
        <translation>그림 파일이 중간에 잘려 있어요.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>그림을 읽을 수 없어요: %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>파일이 없어요.</translation>
    </message>
</context>
<context>
    <name>PlayerMenu</name>
    <message>
        <source>Pl&amp;ayer</source>
        <translation>플레이어(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;New Player...</source>
        <translation>새 플레이어(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Rename Player...</source>
        <translation>플레이어 이름 바꾸기(&amp;R)...</translation>
    </message>
    <message>
        <source>Re&amp;move Player...</source>
        <translation>플레이어 삭제(&amp;M)...</translation>
    </message>
</context>
<context>
    <name>PlayerNameDialog</name>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>플레이어 이름</translation>
    </message>
    <message>
        <source>Type the player&apos;s name.</source>
        <translation>플레이어 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>There is a player called %1 already. Choose another name.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>%1(이)라는 플레이어가 이미 있어요. 다른 이름을 고르세요.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>새 플레이어</translation>
    </message>
    <message>
        <source>Rename Player</source>
        <translation>플레이어 이름 바꾸기</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>마지막 플레이어는 삭제할 수 없어요.</translation>
    </message>
    <message>
        <source>Remove %1 and forget their games?</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 플레이어를 삭제하고 게임 기록도 모두 지울까요?</translation>
    </message>
    <message>
        <source>A name cannot hold a control character, such as a tab or a line break.</source>
        <translation>이름에는 탭이나 줄 바꿈 같은 제어 문자를 넣을 수 없어요.</translation>
    </message>
    <message>
        <source>A name cannot hold a character that turns the direction of the text, which would show it in another order.</source>
        <translation>이름에는 글의 방향을 바꾸는 문자를 넣을 수 없어요. 글자가 다른 순서로 보이게 돼요.</translation>
    </message>
    <message>
        <source>This name shows nothing: type at least one letter, digit or sign.</source>
        <translation>이 이름은 아무것도 보이지 않아요. 글자, 숫자, 기호를 하나 이상 입력하세요.</translation>
    </message>
    <message>
        <source>%1 was removed in another copy of Quillery, so this game is not kept in any history.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>다른 곳에서 실행 중인 Quillery에서 %1 플레이어를 삭제해서, 이 게임은 어느 기록에도 남지 않아요.</translation>
    </message>
    <message>
        <source>Removing %1 and their games...</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 플레이어와 그 게임을 삭제하는 중이에요…</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player 1</source>
        <translation>플레이어 1</translation>
    </message>
    <message>
        <source>Quillery: %1</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Quillery: %1</translation>
    </message>
    <message>
        <source>Quillery: %1 practising %2</source>
        <extracomment>%1 is the player&apos;s name, %2 the section or books practised.</extracomment>
        <translation>Quillery: %1, %2 연습 중</translation>
    </message>
    <message>
        <source>whole game</source>
        <translation>전체 게임</translation>
    </message>
    <message>
        <source>section drill</source>
        <translation>분류별 연습</translation>
    </message>
    <message>
        <source>weak-spot drill</source>
        <translation>약점 연습</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>게임한 횟수</translation>
    </message>
    <message>
        <source>Best whole game (s)</source>
        <translation>전체 게임 최고 기록(초)</translation>
    </message>
    <message>
        <source>Wrong clicks in the last 5</source>
        <translation>최근 5번 중 잘못 누른 횟수</translation>
    </message>
    <message>
        <source>Sections due today</source>
        <translation>오늘 연습할 분류</translation>
    </message>
    <message>
        <source>Weakest section</source>
        <translation>가장 약한 분류</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>책</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>잘못 누른 횟수</translation>
    </message>
    <message>
        <source>Protestant</source>
        <translation>개신교</translation>
    </message>
    <message>
        <source>Protestant, Luther&apos;s order</source>
        <translation>개신교, 루터 순서</translation>
    </message>
    <message>
        <source>Catholic</source>
        <translation>가톨릭</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>정교회</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>성경</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A practice range of the board, from its first book to its last.</extracomment>
        <translation>%1부터 %2까지</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Progress</source>
        <translation>진도</translation>
    </message>
    <message>
        <source>Sections: last practised, best time, wrong clicks in the last five games and drills, and when each is due</source>
        <translation>분류: 마지막 연습, 최고 기록, 최근 다섯 번의 게임과 연습에서 잘못 누른 횟수, 다음 연습</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>마지막 연습</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최고 기록</translation>
    </message>
    <message>
        <source>Wrong clicks in the last five</source>
        <translation>최근 다섯 번 중 잘못 누른 횟수</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>다음 연습</translation>
    </message>
    <message>
        <source>Wrong clicks while a book of the section was due, in your last five games and drills</source>
        <translation>최근 다섯 번의 게임과 연습에서 이 분류의 책 차례에 잘못 누른 횟수</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>연습하기</translation>
    </message>
    <message>
        <source>Practise %1</source>
        <translation>%1 연습하기</translation>
    </message>
    <message>
        <source>never</source>
        <translation>한 번도 안 함</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Holding it back most:</source>
        <translation>가장 발목을 잡는 단계:</translation>
    </message>
    <message>
        <source>Chance of a game with no wrong click today: %1 %</source>
        <extracomment>%1 is a whole number of per cent, as &quot;34&quot;.</extracomment>
        <translation>오늘 틀린 클릭 없이 게임을 마칠 확률: %1 %</translation>
    </message>
    <message>
        <source>Holding it back most: %1</source>
        <extracomment>%1 lists the steps, as &quot;Micah to Nahum and Ruth to 1 Samuel&quot;.</extracomment>
        <translation>가장 발목을 잡는 단계: %1</translation>
    </message>
    <message>
        <source>Progress: %1</source>
        <extracomment>The title of a pupil&apos;s progress as the teacher sees it: %1 names the class and the pupil.</extracomment>
        <translation>진도: %1</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>Times by date</source>
        <translation>날짜별 기록</translation>
    </message>
    <message>
        <source>Drill of %1, %2: %3</source>
        <translation>%1 연습, %2: %3</translation>
    </message>
    <message>
        <source>Whole game, %1: %2</source>
        <translation>전체 게임, %1: %2</translation>
    </message>
    <message>
        <source>No whole game stored yet.</source>
        <translation>아직 저장된 전체 게임이 없어요.</translation>
    </message>
    <message>
        <source>Whole games: %1; best %2.</source>
        <translation>전체 게임: %1번, 최고 기록 %2.</translation>
    </message>
    <message>
        <source> No drill of %1 yet.</source>
        <translation> 아직 %1 연습은 없어요.</translation>
    </message>
    <message>
        <source> Drills of %1: %2; best %3.</source>
        <translation> %1 연습: %2번, 최고 기록 %3.</translation>
    </message>
    <message>
        <source>Finish a game to see your times by date.</source>
        <translation>게임을 하나 끝내면 날짜별 기록을 볼 수 있어요.</translation>
    </message>
    <message>
        <source>No whole game yet, and no drill of %1: finish one to see your times by date.</source>
        <translation>아직 전체 게임도 %1 연습도 없어요. 하나를 끝내면 날짜별 기록을 볼 수 있어요.</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <translation>yyyy년 M월 d일</translation>
    </message>
    <message>
        <source>Whole games</source>
        <translation>전체 게임</translation>
    </message>
    <message>
        <source>Best so far</source>
        <translation>지금까지 최고 기록</translation>
    </message>
    <message>
        <source>Drills of %1</source>
        <translation>%1 연습</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review</source>
        <translation>돌아보기</translation>
    </message>
    <message>
        <source>Review: %1, %2</source>
        <extracomment>The window&apos;s title: the date a game was finished, and its time.</extracomment>
        <translation>돌아보기: %1, %2</translation>
    </message>
    <message>
        <source>Review: Practice of %1, %2, %3</source>
        <translation>돌아보기: %1 연습, %2, %3</translation>
    </message>
    <message>
        <source>Finish a game to see how it went.</source>
        <translation>게임을 하나 끝내면 어땠는지 볼 수 있어요.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n wrong click(s). %3</source>
        <extracomment>%1 is the date, %2 the time, %3 how the time compares with earlier games.</extracomment>
        <translation>
            <numerusform>%1: %2, %n번 잘못 눌렀어요. %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Practice of %1, %2: %3, %n wrong click(s). %4</source>
        <extracomment>%1 is the part of the Bible the drill played, %2 the date, %3 the time, %4 how it compares.</extracomment>
        <translation>
            <numerusform>%1 연습, %2: %3, %n번 잘못 눌렀어요. %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Sections of this game</source>
        <translation>이 게임의 분류별 기록</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>잘못 누른 횟수</translation>
    </message>
    <message>
        <source>Your best</source>
        <translation>내 최고 기록</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Your best for %1 in this drill and the games and drills before it.</source>
        <translation>이 연습과 그 전의 게임과 연습에서 낸 %1의 최고 기록이에요.</translation>
    </message>
    <message>
        <source>Why these books</source>
        <translation>이 책들을 고른 이유</translation>
    </message>
    <message>
        <source>Your best and your usual time here are of these books in this drill and the games and drills before it.</source>
        <translation>여기 나온 최고 기록과 평소 기록은 이 연습과 그 전의 게임과 연습에서 이 책들을 찾은 기록이에요.</translation>
    </message>
    <message>
        <source>Mix-ups in this game</source>
        <translation>이 게임에서 헷갈린 책</translation>
    </message>
    <message>
        <source>No wrong clicks in this game.</source>
        <translation>이 게임에서는 잘못 누른 적이 없어요.</translation>
    </message>
    <message>
        <source>Your most frequent mix-ups in the last 20 games</source>
        <translation>최근 20번의 게임에서 가장 자주 헷갈린 책</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>없어요.</translation>
    </message>
    <message>
        <source>The slowest steps of this game</source>
        <translation>이 게임에서 가장 오래 걸린 단계</translation>
    </message>
    <message>
        <source>Your best here is of this section in every game and drill so far; your usual time is of your drills of it.</source>
        <translation>여기 나온 최고 기록은 지금까지의 모든 게임과 연습에서 이 분류를 찾은 기록이고, 평소 기록은 이 분류를 연습한 기록이에요.</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Chart of the game</source>
        <translation>게임 그래프</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a book, %2 the seconds it took to find.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2; wrong clicks: %3</source>
        <extracomment>%1 is a book, %2 the seconds it took to find, %3 the books clicked wrongly while it was due.</extracomment>
        <translation>%1: %2; 잘못 누른 책: %3</translation>
    </message>
</context>
<context>
    <name>ReviewHistory</name>
    <message>
        <source>Review History</source>
        <translation>게임 기록 돌아보기</translation>
    </message>
    <message>
        <source>Finished games, newest first</source>
        <translation>마친 게임, 최근 것부터</translation>
    </message>
    <message>
        <source>No game is stored yet. Finish a game to see it here.</source>
        <translation>아직 저장된 게임이 없어요. 게임을 하나 끝내면 여기에 나와요.</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>돌아보기(&amp;R)</translation>
    </message>
    <message>
        <source>This game is no longer stored: its player was removed in another copy of Quillery. The list now shows the games that are.</source>
        <translation>이 게임은 더 이상 저장돼 있지 않아요: 다른 곳에서 실행 중인 Quillery에서 이 게임의 플레이어를 삭제했어요. 이제 목록에는 남아 있는 게임만 보여요.</translation>
    </message>
</context>
<context>
    <name>RoundReview</name>
    <message>
        <source>Review of a Round</source>
        <translation>라운드 돌아보기</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>문제</translation>
    </message>
    <message>
        <source>Book called</source>
        <translation>물어본 책</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>답</translation>
    </message>
    <message>
        <source>This round is no longer stored: its player was removed.</source>
        <translation>이 라운드는 더 이상 저장되어 있지 않아요: 플레이어가 삭제됐어요.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %3 of %n calls right, in %4 seconds.</source>
        <translation>
            <numerusform>%1 (%2): %n문제 중 %3문제 정답, %4초.</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>시간 초과</translation>
    </message>
    <message numerus="yes">
        <source>Found after %n wrong place(s)</source>
        <translation>
            <numerusform>틀린 자리 %n번 뒤에 찾음</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>오답</translation>
    </message>
    <message>
        <source>Right, among the slowest</source>
        <translation>정답, 가장 느린 편</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>정답</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>Nothing is due today.</source>
        <translation>오늘은 연습할 분류가 없어요.</translation>
    </message>
    <message>
        <source>All ten sections are due today.</source>
        <translation>오늘은 열 가지 분류를 모두 연습할 차례예요.</translation>
    </message>
    <message numerus="yes">
        <source>%n more section(s)</source>
        <translation>
            <numerusform>다른 분류 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is due today.</source>
        <extracomment>%1 names the sections due today; %n counts them.</extracomment>
        <translation>
            <numerusform>오늘은 %1 연습 차례예요.</numerusform>
        </translation>
    </message>
    <message>
        <source>due</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>내일</translation>
    </message>
    <message numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>%n일 후</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>Opening the score file</source>
        <translation>점수 파일 열기</translation>
    </message>
    <message>
        <source>The score file has no table highscores.</source>
        <translation>점수 파일에 highscores 표가 없어요.</translation>
    </message>
    <message>
        <source>The table highscores has no field %1.</source>
        <translation>highscores 표에 %1 필드가 없어요.</translation>
    </message>
    <message>
        <source>The score file is empty.</source>
        <translation>점수 파일이 비어 있어요.</translation>
    </message>
    <message>
        <source>The score file is read-only.</source>
        <translation>점수 파일이 읽기 전용이에요.</translation>
    </message>
    <message>
        <source>The folder of the score file is read-only, so no score can be stored in it.</source>
        <translation>점수 파일이 있는 폴더가 읽기 전용이라서 점수를 저장할 수 없어요.</translation>
    </message>
    <message>
        <source>Making the data folder</source>
        <translation>데이터 폴더 만들기</translation>
    </message>
    <message>
        <source>The data folder cannot be made, so no score can be stored.</source>
        <translation>데이터 폴더를 만들 수 없어서 점수를 저장할 수 없어요.</translation>
    </message>
    <message>
        <source>Opening the data folder</source>
        <translation>데이터 폴더 열기</translation>
    </message>
    <message>
        <source>The data folder is read-only, so no score can be stored in it.</source>
        <translation>데이터 폴더가 읽기 전용이라서 점수를 저장할 수 없어요.</translation>
    </message>
    <message>
        <source>Moving aside the journal of an earlier score file</source>
        <translation>이전 점수 파일의 저널 옮겨 두기</translation>
    </message>
    <message>
        <source>It would be played back into the new score file.</source>
        <translation>그대로 두면 새 점수 파일에 다시 적용돼요.</translation>
    </message>
    <message>
        <source>Copying the empty score file</source>
        <translation>빈 점수 파일 복사하기</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>Creating the table %1</source>
        <extracomment>%1 is the name of a table of high scores in the score file.</extracomment>
        <translation>%1 표 만들기</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>Law</source>
        <translation>율법서</translation>
    </message>
    <message>
        <source>History</source>
        <translation>역사서</translation>
    </message>
    <message>
        <source>After the Exile</source>
        <translation>포로기 이후</translation>
    </message>
    <message>
        <source>Poetry and Wisdom</source>
        <translation>시가서</translation>
    </message>
    <message>
        <source>Major Prophets</source>
        <translation>대선지서</translation>
    </message>
    <message>
        <source>Minor Prophets</source>
        <translation>소선지서</translation>
    </message>
    <message>
        <source>Gospels and Acts</source>
        <translation>복음서와 사도행전</translation>
    </message>
    <message>
        <source>Paul&apos;s Letters</source>
        <translation>바울 서신</translation>
    </message>
    <message>
        <source>Other Letters</source>
        <translation>일반 서신</translation>
    </message>
    <message>
        <source>Revelation</source>
        <translation>요한계시록</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your choices cannot be remembered: the settings file %1 cannot be written. The game goes on with them until you close it.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>선택한 설정을 기억할 수 없어요: 설정 파일 %1에 쓸 수 없어요. 게임을 닫을 때까지는 그 설정으로 계속돼요.</translation>
    </message>
</context>
<context>
    <name>TakeTurns</name>
    <message>
        <source>Take Turns</source>
        <translation>돌아가며 하기</translation>
    </message>
    <message>
        <source>Choose two to six players. They answer the calls in turn, in the order of the list.</source>
        <translation>플레이어를 두 명에서 여섯 명까지 고르세요. 목록 순서대로 한 문제씩 번갈아 답해요.</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>플레이어(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Calls:</source>
        <translation>문제(&amp;C):</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A spoken game time: %1 is the minutes (&quot;1 minute&quot;), %2 the seconds (&quot;5 seconds&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Bringing the game history up to date...</source>
        <translation>게임 기록을 최신 상태로 맞추는 중이에요…</translation>
    </message>
</context>
<context>
    <name>WeakSpots</name>
    <message>
        <source>%1 took you %2 to find on average</source>
        <translation>찾는 데 평균 %2 걸린 %1</translation>
    </message>
    <message>
        <source>when %1 was due, you clicked a wrong book once</source>
        <translation>차례일 때 다른 책을 한 번 누른 %1</translation>
    </message>
    <message>
        <source>when %1 was due, you clicked a wrong book %2 times</source>
        <translation>차례일 때 다른 책을 %2번 누른 %1</translation>
    </message>
    <message numerus="yes">
        <source>Chosen from your last %n game(s) and drills: %1.</source>
        <extracomment>%1 lists why the books were chosen; %n counts the games and drills they were chosen from.</extracomment>
        <translation>
            <numerusform>최근 %n번의 게임과 연습을 보고 고른 책이에요: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZoomActions</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>확대(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>축소(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>실제 크기(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Fit Board to Window</source>
        <translation>게임판을 창에 맞추기(&amp;F)</translation>
    </message>
</context>
</TS>
