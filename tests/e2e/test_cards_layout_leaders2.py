"""At 1920×1080 the card elements stay inside the window and clear of the HUD, and the skill tree
panel shows the tree of the player whose turn it is: two people in turn (成吉思汗, 朱元璋), each
tree photographed (凯撒, 刘邦 and 曹操 in the other layout tests)."""
from tianxia_e2e import main
from layout_support import photograph_trees


main(lambda game: photograph_trees(game, [2, 4]), size=(1920, 1080))
