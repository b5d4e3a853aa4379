#pragma once
// Exit statuses of the command-line modes, one table for all of them, so
// that a script reads the same number the same way whatever mode it ran.
namespace cli {

enum Status {
    kDone = 0,
    kNothingDue = 0,   // --due: nothing is due or overdue
    kSomethingDue = 1, // --due: something is due or overdue
    // The data cannot be read, or what was asked is refused: an unknown
    // option, vehicle or table.
    kCannotRead = 2,
    // The output could not be written: standard output or the --output
    // file (a full disk, a file in the data folder). No success uses it.
    kNotWritten = 3,
};

} // namespace cli
