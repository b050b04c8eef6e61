/*
 * Compares actual with expected results; both checks end in Fail, which writes one message to
 * stderr and aborts.
 */
#include "Expect.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Fail prints through c_str(), so an unescaped zero byte would cut the message off and hide the
// model's text.
std::string Quoted(const std::string& strText) {
    std::string strQuoted = "\"";
    for (const char c : strText) {
        if (c == '\n') {
            strQuoted += "\\n";
        } else if (c == '\0') {
            strQuoted += "\\0";
        } else {
            strQuoted += c;
        }
    }
    return strQuoted + "\"";
}

}  // namespace

void Fail(const std::string& strWhat) {
    std::fprintf(stderr, "house fuzz: %s\n", strWhat.c_str());
    std::abort();
}

void Expect(bool bHolds, const char* pszWhat) {
    if (!bHolds) {
        Fail(pszWhat);
    }
}

void ExpectText(const std::string& strActual, const std::string& strExpected,
                const char* pszWhat) {
    if (strActual != strExpected) {
        Fail(std::string(pszWhat) + "\n  library: " + Quoted(strActual) +
             "\n  model:   " + Quoted(strExpected));
    }
}
