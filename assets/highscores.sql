CREATE TABLE highscores (
    ID INTEGER PRIMARY KEY,
    Name TEXT,
    score TEXT
);
