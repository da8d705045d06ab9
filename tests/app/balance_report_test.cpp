// `olvarin --balance-report` through the real binary: it prints the report of the shipped
// content, the copy in docs/ is that output, and its figures follow the tables.
#include "app/balance_report.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "content/catalog.h"

namespace {

TEST(BalanceReport, TheBinaryPrintsTheReportKeptInDocs) {
  FILE* p = popen((std::string(OLV_BINARY) + " --balance-report").c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  const int st = pclose(p);
  ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << out;
  std::ifstream doc(std::string(OLV_TEST_DIR) + "/../docs/balance-report.txt");
  std::stringstream kept;
  kept << doc.rdbuf();
  EXPECT_EQ(out, kept.str())
      << "docs/balance-report.txt is out of date: run olvarin --balance-report";
}

TEST(BalanceReport, RatesFollowTheTables) {
  std::vector<std::string> problems;
  olv::Catalog c = olv::readCatalog(OLV_ASSET_DIR, problems);
  ASSERT_TRUE(problems.empty());
  // One crop: a 2-minute crop that sells 3 units at 10 for a seed of 6 and gives 4 experience.
  c.ns.data.resize(1);
  c.ns.data[0].name = "Test crop";
  c.ns.data[0].time = 120;
  c.ns.data[0].sanluong = 3;
  c.ns.data[0].giaban = 10;
  c.ns.data[0].giamua = 6;
  c.ns.data[0].exp = 4;
  c.ns.data[0].capmo = 1;
  const std::string r = olv::balanceReport(c);
  EXPECT_NE(
      r.find(
          "Test crop                                    1      2.0         24     12.00      2.00"),
      std::string::npos)
      << r;
  // A level whose requirement is 30 with ten such plots alone takes 30 / 20 minutes.
  EXPECT_NE(r.find("    1       30     20.00       1.5"), std::string::npos) << r;
}

}  // namespace
