import "kit"

ManagerConfirmation {
    icon: "managers/application"
    titleKey: "manager.confirmHire.title"
    textKey: "manager.confirmHire.text"
    confirmKey: "manager.confirmHire.confirm"
    confirmColor: Theme.buy
}
