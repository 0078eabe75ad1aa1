/*
 * Tries five texts in four languages, twenty files in all, and writes each one it can read under
 * its source's name.
 */
#include "shell/older/copy_info_files.h"

#include "shell/text_files.h"

namespace corvena {

void copyInfoFiles(const Files& files) {
    for (const char* name : {"intro2", "intro3", "info1", "info2", "info3"}) {
        for (const char* lang : {"en", "es", "de", "it"}) {
            const File source = textFile(name, lang);
            if (const auto content = files.read(source))
                files.write(File::document(source.name), *content);
        }
    }
}

} // namespace corvena
