#ifndef TESSARINE_GENERATORCATALOGUE_H
#define TESSARINE_GENERATORCATALOGUE_H

#include <QString>

// Generator codes with a meaning of their own; 4 to 52 are the template
// generators of the catalogue, 58 to 64 the name generators.
enum : int {
    GENERATOR_CODE_PLAIN = 0,           // the novel form without a particular generator
    GENERATOR_CODE_ADVERTISEMENT = 2,   // show the advertisement form
    GENERATOR_CODE_ADVERTORIAL = 3,     // show the advertorial form
    GENERATOR_CODE_TITLE = 4,
    GENERATOR_CODE_FIRST_TEMPLATE = 4,
    GENERATOR_CODE_LAST_TEMPLATE = 52,
    GENERATOR_CODE_WAR = 53,
    GENERATOR_CODE_START = 54,          // run at once
    GENERATOR_CODE_POEM = 55            // show the poem form
};

// The template name of a template generator ("美女" for 5), empty for codes
// without a template (30, 31 and everything outside 4 to 52).
QString generatorTemplateName(int code);

// "Templates/" + the template name + ".tsm", empty where the name is.
QString generatorTemplateFile(int code);

#endif
