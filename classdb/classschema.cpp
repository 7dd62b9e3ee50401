// SPDX-License-Identifier: GPL-3.0-or-later
#include "classdb/classschema.h"

QStringList ClassSchema::versionOneTables()
{
    // A game's books stop at the last of the longest Bible (76); its clicks are three arrays
    // of one length, and `missed` the books due at its wrong clicks, which Class Progress counts.
    return {
        QStringLiteral("CREATE TABLE quillery.version (version integer NOT NULL)"),
        QStringLiteral("INSERT INTO quillery.version VALUES (1)"),
        QStringLiteral("CREATE TABLE quillery.classes (id serial PRIMARY KEY, name text NOT NULL UNIQUE, "
                       "pupil_role name NOT NULL UNIQUE, teacher_role name NOT NULL UNIQUE)"),
        QStringLiteral("CREATE TABLE quillery.class_codes (class integer PRIMARY KEY REFERENCES quillery.classes ON DELETE CASCADE, "
                       "code text NOT NULL)"),
        QStringLiteral("CREATE TABLE quillery.pupils (id serial PRIMARY KEY, "
                       "class integer NOT NULL REFERENCES quillery.classes ON DELETE CASCADE, name text NOT NULL, UNIQUE (class, name))"),
        QStringLiteral("CREATE TABLE quillery.games (id uuid PRIMARY KEY, "
                       "pupil integer NOT NULL REFERENCES quillery.pupils ON DELETE CASCADE, finished timestamptz NOT NULL, "
                       "seconds real NOT NULL CHECK (seconds >= 0 AND seconds <= 1e7), "
                       "kind smallint NOT NULL CHECK (kind BETWEEN 0 AND 2), bible smallint NOT NULL CHECK (bible BETWEEN 0 AND 3), "
                       "first_book smallint NOT NULL, last_book smallint NOT NULL, "
                       "click_seconds real[] NOT NULL, due smallint[] NOT NULL, clicked smallint[] NOT NULL, missed smallint[] NOT NULL, "
                       "CHECK (0 <= first_book AND first_book <= last_book AND last_book < 76), "
                       "CHECK (cardinality(due) = cardinality(clicked) AND cardinality(due) = cardinality(click_seconds)))"),
        QStringLiteral("CREATE INDEX games_by_pupil ON quillery.games (pupil, finished)"),
        QStringLiteral("ALTER TABLE quillery.classes ENABLE ROW LEVEL SECURITY"),
        QStringLiteral("ALTER TABLE quillery.class_codes ENABLE ROW LEVEL SECURITY"),
        QStringLiteral("ALTER TABLE quillery.pupils ENABLE ROW LEVEL SECURITY"),
        QStringLiteral("ALTER TABLE quillery.games ENABLE ROW LEVEL SECURITY"),
        // A class is seen by its pupils' role and by its teachers.
        QStringLiteral("CREATE POLICY members_see ON quillery.classes FOR SELECT "
                       "USING (pupil_role = current_user OR pg_has_role(teacher_role, 'MEMBER'))"),
        QStringLiteral("CREATE POLICY teachers_see ON quillery.class_codes FOR SELECT "
                       "USING (class IN (SELECT id FROM quillery.classes WHERE pg_has_role(teacher_role, 'MEMBER')))"),
        QStringLiteral("CREATE POLICY members_see ON quillery.pupils FOR SELECT USING (class IN (SELECT id FROM quillery.classes))"),
        // Games are read by the teachers only; a pupils' role adds games of its own class's pupils.
        QStringLiteral("CREATE POLICY teachers_see ON quillery.games FOR SELECT USING (pupil IN ("
                       "SELECT p.id FROM quillery.pupils p JOIN quillery.classes c ON c.id = p.class "
                       "WHERE pg_has_role(c.teacher_role, 'MEMBER')))"),
        QStringLiteral("CREATE POLICY pupils_add ON quillery.games FOR INSERT WITH CHECK (pupil IN ("
                       "SELECT p.id FROM quillery.pupils p JOIN quillery.classes c ON c.id = p.class WHERE c.pupil_role = current_user))"),
    };
}
