#pragma once
// Every editor-set table of the game, read from one folder and checked against each other and
// against the catalogue: the show templates, the storylines that link them, the programme names, the
// federations and commissioners, the no-name names, the colour schemes, the result cards, the unlock
// messages and the tutorial.

#include <string>
#include <vector>

#include "model/show/ShowTemplates.h"
#include "model/tables/ColourSchemeTable.h"
#include "model/tables/FederationTable.h"
#include "model/tables/NoNameTable.h"
#include "model/tables/ResultCardTable.h"
#include "model/tables/ShowNameTable.h"
#include "model/tables/StorylineTable.h"
#include "model/tables/TableReader.h"
#include "model/tables/TutorialTable.h"
#include "model/tables/YearEndMessageTable.h"

namespace model {

class EditorTables {
  public:
    ShowTemplates showTemplates;
    StorylineTable storylines;
    ShowNameTable showNames;
    FederationTable federations;
    NoNameTable noNames;
    ColourSchemeTable colourSchemes;
    ResultCardTable resultCards;
    YearEndMessageTable unlockMessages;
    TutorialTable tutorial;

    // The file name of each table inside the folder.
    static const std::vector<std::string>& FileNames();

    // Reads every table of the folder and checks them (CrossCheck); card ids are checked with
    // knownCard when given. Throws TableError or ShowTemplateError naming the table and entry.
    static EditorTables LoadFolder(const std::string& folder, const TableReader::CardCheck& knownCard = {});

    // Checks the tables against each other: the same number of programmes in the templates, the
    // storylines and the names; every storyline link naming an existing week, segment and slot of
    // its templates, title-match targets having a source. Throws TableError.
    void CrossCheck(const std::string& where) const;
};

}  // namespace model
