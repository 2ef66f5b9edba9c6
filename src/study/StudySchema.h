#pragma once
// The study record's tables, version by version. PRAGMA user_version holds the version a
// database has reached; opening an older one runs the missing steps, all in one transaction,
// so a database is always wholly at one version.

#include <optional>

namespace lumeport {

class SqlDatabase;

inline constexpr int kStudySchemaVersion = 2;

// Brings the database from its version up to `target` (at most kStudySchemaVersion). False, and
// the database as it was, when a step fails.
bool migrateStudySchema(SqlDatabase& db, int target = kStudySchemaVersion);

// The version the database is at, or nothing when it cannot be read.
std::optional<int> studySchemaVersion(SqlDatabase& db);

// Whether the database's tables and indexes are exactly those the steps up to `version` make
// (white space aside). A released step is never edited, so a database that differs is not a
// record of ours: another program's file, or one whose tables were changed.
bool hasStudySchema(SqlDatabase& db, int version);

} // namespace lumeport
