# The phrase deck's dealing: the deal schedule and exchanges with the server, and the sealed file
# the deck is kept in between runs under its key in the keychain.
target_sources(vantel_core PRIVATE
  deck/DeckDealer.h deck/DeckDealer.cpp
  deck/SealedDeck.h deck/SealedDeck.cpp
)
