/*
 * Builds one message from a list of journal paths and shows it, doing nothing for an empty list.
 */
#include "program/refused_journal_warning.h"

#include "platform/fs.h"
#include "ui/message_box.h"

std::string RefusedJournalMessage(const std::vector<std::string>& journals) {
  if (journals.empty()) return "";
  std::string message = "An interrupted save in this folder does not match its files";
  // Cutting off as many characters as the directory part has leaves the bare name.
  for (const std::string& journal : journals) message += "\nand was left alone: " + journal.substr(DirectoryOf(journal).size());
  return message;
}

void WarnOfRefusedJournals(const std::vector<std::string>& journals) {
  if (!journals.empty()) MessageBox(RefusedJournalMessage(journals), "Warning!");
}
