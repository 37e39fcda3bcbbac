#pragma once

#include <QString>

// What counts as a link to a web page: an http or https address that names a host. Text that
// only looks like one ("https//example.com", "http:/x", "http://") does not.
namespace WebAddress {

bool isValid(const QString &text);

} // namespace WebAddress
