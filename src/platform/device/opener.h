#pragma once

#include <string>

namespace platform {

/// Starts the system's opener, without a shell, on an http, https or mailto address. Whatever may not stand in an
/// address is percent-encoded first. False for any other address, and when there is no opener.
bool StartOpener(const std::string& url);

/// The address of a mail draft that has no recipient yet.
std::string MailtoUrl(const std::string& subject, const std::string& body);

}  // namespace platform
