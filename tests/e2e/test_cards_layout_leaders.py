"""At 1920×1080 the card elements stay inside the window and clear of the HUD, and the skill tree
panel shows the tree of the player whose turn it is: two people in turn (凯撒, 刘邦), each tree
photographed (成吉思汗, 曹操 and 朱元璋 in the other layout tests)."""
from tianxia_e2e import main
from layout_support import photograph_trees


main(lambda game: photograph_trees(game, [0, 1]), size=(1920, 1080))
