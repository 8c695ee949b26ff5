/*
 * Builds the text of a batch file that keeps deleting the quoted program file until it is gone,
 * then deletes itself.
 */
#include "update/UpdateBat.h"

namespace update {

std::string UpdateBatText(const std::string& programPath)
{
    std::string quoted = "\"";
    for (const char c : programPath) {
        quoted += c;
        if (c == '%')
            quoted += '%';
    }
    quoted += '"';
    // The final del names update.bat without a folder, so it only works when cmd runs in the batch
    // file's own folder.
    return "@echo off\r\n"
           ":loop\r\n"
           "del " + quoted + "\r\n"
           "if exist " + quoted + " goto loop\r\n"
           "del update.bat\r\n";
}

} // namespace update
