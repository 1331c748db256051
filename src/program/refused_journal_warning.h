// Tells the user of the editor, in a message box, of the interrupted saves a
// load or a save found in a folder and left alone for not matching its files;
// the console alone would go unseen.
#pragma once
#include <string>
#include <vector>

// "An interrupted save in this folder does not match its files" and, a line
// for each, "and was left alone: NAME"; "" for none.
std::string RefusedJournalMessage(const std::vector<std::string>& journals);
// Shows the message with the title "Warning!", nothing for none.  The caller
// redraws the editor screen afterwards.
void WarnOfRefusedJournals(const std::vector<std::string>& journals);
