/*
 * Fills one PageTable with every area's handlers. Because Add replaces a repeated role and page, a
 * later area wins any clash.
 */
#include "standin/pages.h"

namespace standin {

void RegisterAllPages(PageTable& table) {
    RegisterLoginPages(table);
    RegisterHomePages(table);
    RegisterCardPages(table);
    RegisterSoftwareNamePages(table);
    RegisterAccountPages(table);
    RegisterAccountMoneyPages(table);
    RegisterUserPages(table);
    RegisterInterfacePages(table);
    RegisterSoftwareExtraPages(table);
    RegisterSoftwarePages(table);
    RegisterAgentPages(table);
}

}  // namespace standin
