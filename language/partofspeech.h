#ifndef TESSARINE_PARTOFSPEECH_H
#define TESSARINE_PARTOFSPEECH_H

// Loads "./Utilities/JieBa/JieBaFlag.ini" into g_partOfSpeechTagList and
// g_partOfSpeechNameList; names already listed are skipped. False when the file
// cannot be opened.
bool parseJieBaFlagConfigFile();

#endif
