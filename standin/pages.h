#pragma once
// The pages of the stand-in, one Register function per area.
#include "standin/page_table.h"

namespace standin {

// Adds every area's pages; the one place that lists them.
void RegisterAllPages(PageTable& table);

void RegisterLoginPages(PageTable& table);         // pages_login.cpp
void RegisterHomePages(PageTable& table);          // pages_home.cpp
void RegisterCardPages(PageTable& table);          // pages_cards.cpp
void RegisterSoftwareNamePages(PageTable& table);  // pages_software_names.cpp

}  // namespace standin
