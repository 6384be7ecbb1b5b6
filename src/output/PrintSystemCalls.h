#pragma once
// The print library's calls as the printing layer's own parts use them (the print server's
// questions, PrintQueue.cpp, and a job's hand-over, QueueJob.cpp): the calls found when the
// first print action needs them, and the connection, the waits and the statuses that both
// share. Not for other layers: only the printing layer talks to the print system.
#include "PrintQueue.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <cups/cups.h>

namespace ChangePresentation1::PrintSystem {

// The print library's calls, found when the first print action needs them: the program
// never links libcups, so a start that prints nothing maps none of it (Qt's print support
// loads it too only when a printer is made). The same library Qt's print support uses, so
// the settings of a thread (the server it asks) are the same for both.
struct Cups {
    decltype(&::cupsLastErrorString) lastErrorString;
    decltype(&::cupsLastError) lastError;
    decltype(&::httpAddrGetList) addrGetList;
    decltype(&::httpAddrFreeList) addrFreeList;
    decltype(&::httpSetTimeout) setTimeout;
    decltype(&::cupsGetDests2) getDests2;
    decltype(&::cupsGetNamedDest) getNamedDest;
    decltype(&::cupsCopyDestInfo) copyDestInfo;
    decltype(&::cupsFreeDestInfo) freeDestInfo;
    decltype(&::ippGetCollection) getCollection;
    decltype(&::cupsFreeDests) freeDests;
    decltype(&::cupsSetServer) setServer;
    decltype(&::cupsSetEncryption) setEncryption;
    decltype(&::cupsSetUser) setUser;
    decltype(&::cupsServer) server;
    decltype(&::cupsEncryption) encryption;
    decltype(&::cupsUser) user;
    decltype(&::httpConnect2) connect2;
    decltype(&::httpReconnect2) reconnect2;
    decltype(&::httpClose) close;
    decltype(&::httpError) error;
    decltype(&::httpAssembleURIf) assembleURIf;
    decltype(&::ippPort) port;
    decltype(&::ippNewRequest) newRequest;
    decltype(&::ippAddString) addString;
    decltype(&::ippAddStrings) addStrings;
    decltype(&::ippAddInteger) addInteger;
    decltype(&::ippAddBoolean) addBoolean;
    decltype(&::cupsDoRequest) doRequest;
    decltype(&::ippFindAttribute) findAttribute;
    decltype(&::ippGetBoolean) getBoolean;
    decltype(&::ippGetInteger) getInteger;
    decltype(&::ippGetString) getString;
    decltype(&::ippGetCount) getCount;
    decltype(&::ippGetName) getName;
    decltype(&::ippGetGroupTag) getGroupTag;
    decltype(&::ippFirstAttribute) firstAttribute;
    decltype(&::ippNextAttribute) nextAttribute;
    decltype(&::ippDelete) ippDelete;
    decltype(&::cupsCreateJob) createJob;
    decltype(&::cupsStartDocument) startDocument;
    decltype(&::cupsWriteRequestData) writeRequestData;
    decltype(&::cupsGetResponse) getResponse;
    decltype(&::httpGetFd) getFd;
    decltype(&::ippGetStatusCode) getStatusCode;
    decltype(&::cupsSetPasswordCB2) setPasswordCB2;
};

// Nothing where the library is not there (or is too old to have every call).
const Cups* Library();

// Every wait for an answer looks at the deadline this often (seconds).
inline constexpr double kWaitStepS = 0.1;
// How often a waiting thread looks whether an answer is in.
inline constexpr int kPollMs = 10;

// Statuses below this are successes of one kind or another (RFC 8011, 4.1.6).
bool Failed(ipp_status_t status);
// The print system's own text for the last request of this thread.
QString LastReason(const Cups& c);
// Whether the print server took the last request of this thread: any answer counts, an
// error status too (a queue not found, a sign-in wanted), but no answer in time, a
// connection that broke, or the print server's own failure does not.
bool Heard(const Cups& c, const QDeadlineTimer& deadline);
// Whether the last request of this thread was turned away for want of a sign-in: the
// server asked for a user name and password (401) and none was given.
bool SignInWanted(const Cups& c);
// Whether a request that got no answer ran out of time rather than being turned away.
bool RanOut(const Cups& c, http_t* http, const QDeadlineTimer& deadline);
double SecondsLeft(const QDeadlineTimer& deadline);
// Keeps a wait for an answer going until the deadline (`data` is the deadline).
int KeepWaiting(http_t*, void* data);

// From now on, a server on this thread that asks for a user name and password gets none:
// libcups would otherwise ask for the password on the program's terminal, and wait there
// for an answer nobody types. Every thread of the program that asks a print server sets
// it before its first request.
void NoSignInOnATerminal(const Cups& c);

// Points this thread's libcups at the server the asker's settings named.
void UseServer(const Cups& c, const PrintServerName& name);
// A connection to the server, the name lookup, the connection and an encrypted start all
// bounded by the deadline (libcups's own bound is half a minute, then a minute); nothing
// where it could not be made, with `late` set where the deadline ran out rather than the
// server being refused or not found.
http_t* Connected(const Cups& c, const PrintServerName& name, const QDeadlineTimer& deadline, bool& late);
// The printer's address for a request about a queue; jobs go to the queue without its
// instance, as Qt sends them.
QByteArray QueueUri(const Cups& c, const QString& queue);

} // namespace ChangePresentation1::PrintSystem
