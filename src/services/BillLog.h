// Reports a paid transaction to the maker's billing-log server: one 40-byte message over TCP, with no answer.
#pragma once

#include <string>
#include <string_view>

/// The values of the latest BillLog_Connect. A sender has its own copy.
extern std::string g_strPhoneNo;
extern std::string g_strGameKind;
extern std::string g_strBillCode;
extern int g_billMoney;
extern bool g_billTest;

/// Sends in the background, to the test port if `test` is set; the outcome is not reported. Gives 0, or the
/// error number when no thread could be started. Without a billing host nothing is sent.
int BillLog_Connect(std::string_view phone, std::string_view gameKind, std::string_view billCode, int money,
                    bool test);
/// Does nothing: every sender closes its own connection.
void BillLog_Close();

/// 1 when every byte went, 0 when the connection failed.
int _billsend(int socket, const char* bytes, int length);
/// Four bytes as a big-endian number.
int _billmakeint(char a, char b, char c, char d);
