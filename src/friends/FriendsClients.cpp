#include "friends/FriendsClients.h"

#include "friends/FriendsState.h"

FriendsClients::FriendsClients(ServerLink& link, FriendsState& state, FriendFinds& finds, Services services)
    : link(link), state(state), signIn(link, state), lists(link, state, signIn, services.duels), shared(link, state, services.defaults, services.apps),
      account(link, state, signIn, lists, shared, services.duels,
              {.defaults = services.defaults, .keychain = services.keychain, .clock = services.clock,
               .inventory = services.inventory, .settings = services.settings}),
      inbox(link, state, signIn, account, lists, services.inventory, services.duels),
      visits(state, inbox,
             {.defaults = services.defaults, .clock = services.clock, .translations = services.translations,
              .words = services.words, .stage = services.stage, .workspace = services.workspace,
              .news = services.news, .random = services.random}),
      presence(link, state, services.defaults),
      sending(link, state, account, presence, visits,
              {.defaults = services.defaults, .translations = services.translations, .words = services.words,
               .inventory = services.inventory, .settings = services.settings}),
      finds(finds),
      upkeep(link, state, {account, lists, inbox, visits, presence, shared},
             {.session = services.session, .inventory = services.inventory, .appActive = services.appActive,
              .network = services.network})
{
}
