#pragma once

#include <QString>
#include <QUrl>

// What counts as a link to a web page: an http or https address that names a host. Text that
// only looks like one ("https//example.com", "http:/x", "http://") does not.
namespace WebAddress {

// Tolerant by default, as a person types or pastes it: a space or a non-ASCII letter is still
// a link. Empty when the text is no web address.
QUrl url(const QString &text, QUrl::ParsingMode mode = QUrl::TolerantMode);
bool isValid(const QString &text);

} // namespace WebAddress
