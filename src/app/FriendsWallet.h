#pragma once
#include "economy/WalletLink.h"

class Friends;

// The wallet's requests go through the friends client, signed with this computer's token.
WalletLink friendsWallet(Friends& friends);
